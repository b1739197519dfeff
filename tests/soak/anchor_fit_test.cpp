#include <gtest/gtest.h>

#include <cmath>

#include "tools/soak/anchor_fit.h"

namespace {

// 400 * log10(3): the gap at which the stronger side expects 75 %.
constexpr double Gap75 = 190.848;

TEST(AnchorFit, FindsTheOffsetThatMadeTheResults) {
  struct Case {
    const char* what;
    std::vector<AnchorMatch> matches;
    double offset;
  } cases[] = {
      {"one even match: the row is the anchor", {{2000, 2100, {10, 0, 10}}}, 100},
      {"one match at 75 %", {{2000, 1900, {15, 0, 5}}}, -100 + Gap75},
      {"two anchors that agree",
       {{2000, 1850, {10, 0, 10}}, {2000, 1850 - Gap75, {15, 0, 5}}},
       -150},
      {"draws count half, and a row below its anchor",
       {{1500, 1500 + Gap75 - 60, {0, 20, 20}}, {2600, 2540, {0, 40, 0}}},
       -60},
      {"three anchors, one at 25 %",
       {{1200, 1300, {30, 0, 10}}, {2300, 2400 + 2 * Gap75, {10, 0, 30}}, {3000, 3100 + Gap75, {20, 0, 20}}},
       100 + Gap75},
  };
  for (const Case& c : cases) {
    const OffsetFit fit = fit_offset(c.matches);
    EXPECT_NEAR(fit.offset, c.offset, 0.01) << c.what;
    EXPECT_FALSE(fit.bound) << c.what;
    for (const AnchorMatch& m : c.matches)
      EXPECT_NEAR(anchor_residual(m, fit.offset).elo, 0, 0.01) << c.what;
  }
}

// Anchors that disagree: the offset lies between what each alone says, nearer the one with
// more games, and each residual has the sign of its anchor's disagreement.
TEST(AnchorFit, DisagreeingAnchorsAreWeighedByTheirGames) {
  const std::vector<AnchorMatch> matches = {{2000, 2000, {50, 0, 50}}, {2000, 2200, {10, 0, 10}}};
  const OffsetFit fit = fit_offset(matches);
  EXPECT_GT(fit.offset, 0);
  EXPECT_LT(fit.offset, 100);
  EXPECT_GT(anchor_residual(matches[0], fit.offset).elo, 0);
  EXPECT_LT(anchor_residual(matches[1], fit.offset).elo, 0);
  EXPECT_GT(anchor_disagreement(matches, fit.offset), 1.5);
}

// Anchors that agree exactly scatter not at all; one anchor cannot disagree with itself; a
// scatter the size of the games' own noise reads about 1.
TEST(AnchorFit, DisagreementIsTheResidualsScatterOverTheirNoise) {
  const std::vector<AnchorMatch> agreeing = {{2000, 1850, {10, 0, 10}}, {2000, 1850 - Gap75, {15, 0, 5}}};
  EXPECT_NEAR(anchor_disagreement(agreeing, fit_offset(agreeing).offset), 0, 1e-3);
  const std::vector<AnchorMatch> one = {{2000, 2200, {10, 0, 10}}};
  EXPECT_EQ(anchor_disagreement(one, fit_offset(one).offset), 0);
  // Two even matches of 100 games whose anchors stand one sigma (about 34 Elo) either side.
  const double sigma = estimate_elo({50, 0, 50}).margin / 1.96;
  const std::vector<AnchorMatch> noisy = {{2000, 2000 - sigma, {50, 0, 50}}, {2000, 2000 + sigma, {50, 0, 50}}};
  EXPECT_NEAR(anchor_disagreement(noisy, fit_offset(noisy).offset), std::sqrt(2.0), 0.01);
}

// The interval: one match's is the match's own Elo interval near an even score, more games
// narrow it, and a sweep is a finite bound.
TEST(AnchorFit, IntervalShrinksWithGamesAndSweepsAreBounds) {
  const OffsetFit one = fit_offset({{2000, 2000, {50, 0, 50}}});
  EXPECT_NEAR(one.margin, estimate_elo({50, 0, 50}).margin, 1.0);
  const OffsetFit four = fit_offset({{2000, 2000, {50, 0, 50}}, {1500, 1500, {150, 0, 150}}});
  EXPECT_NEAR(four.margin, one.margin / 2, 0.5);

  const OffsetFit sweep = fit_offset({{2000, 2000, {20, 0, 0}}, {1800, 2000, {10, 0, 0}}});
  EXPECT_TRUE(sweep.bound);
  EXPECT_TRUE(std::isfinite(sweep.offset) && std::isfinite(sweep.margin));
  EXPECT_GT(sweep.offset, 300);
  EXPECT_TRUE(std::isfinite(anchor_residual({2000, 2000, {20, 0, 0}}, sweep.offset).elo));

  const OffsetFit none = fit_offset({});
  EXPECT_EQ(none.offset, 0);
  EXPECT_FALSE(none.bound);
}

}  // namespace
