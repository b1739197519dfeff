/*
 * Checks the Elo estimate, its 95% margin and the printed summary against worked results,
 * including scores where the Elo scale has no finite value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/soak/match_score.h"

namespace {

// The margin is half the width of the interval after conversion to Elo. For 50 wins and 50 losses,
// 0.5 +- 0.098 becomes -69 to +69.
TEST(MatchScore, EloAndMarginFromResults) {
  struct Case {
    MatchScore m;
    double elo;
    double margin;
  } cases[] = {
      {{50, 0, 50}, 0, 69.0},
      {{25, 50, 25}, 0, 48.46},
      // Draws only: every game scored the same, no spread.
      {{0, 100, 0}, 0, 0},
      {{75, 0, 25}, 190.85, 81.15},
      {{64, 0, 36}, 99.95, 72.20},
      {{120, 60, 20}, 190.85, 43.46},
      {{20, 60, 120}, -190.85, 43.46},
  };
  for (const Case& c : cases) {
    const EloEstimate e = estimate_elo(c.m);
    EXPECT_NEAR(e.elo, c.elo, 0.01) << c.m.wins << "/" << c.m.draws << "/" << c.m.losses;
    EXPECT_NEAR(e.margin, c.margin, 0.01) << c.m.wins << "/" << c.m.draws << "/" << c.m.losses;
  }
}

TEST(MatchScore, UnboundedEndsGiveInfiniteValues) {
  struct Case {
    MatchScore m;
    double elo;
  } cases[] = {
      {{0, 0, 0}, 0},
      {{10, 0, 0}, INFINITY},
      {{0, 0, 10}, -INFINITY},
      // The interval's upper end reaches a score of 1.
      {{9, 0, 1}, 381.70},
  };
  for (const Case& c : cases) {
    const EloEstimate e = estimate_elo(c.m);
    // Two equal infinities differ by NaN, so infinite cases are compared directly instead of
    // within a tolerance.
    if (std::isinf(c.elo))
      EXPECT_EQ(e.elo, c.elo);
    else
      EXPECT_NEAR(e.elo, c.elo, 0.01);
    EXPECT_TRUE(std::isinf(e.margin) && e.margin > 0);
  }
}

TEST(MatchScore, SummaryLine) {
  EXPECT_EQ(match_summary({120, 60, 20}), "W 120 D 60 L 20, score 75.0%, Elo +190.8 +- 43.5 (95%)");
}

}  // namespace
