/*
 * Checks how user options and internal weights combine into the evaluation weights, and how the
 * king danger table is scaled by them. Midgame and endgame halves are packed into one score, so
 * expectations compare both at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/eval/evaluate.h"
#include "engine/eval/king_safety.h"
#include "engine/protocol/application.h"

namespace {

class WeightsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }
};

TEST_F(WeightsTest, DefaultOptionsGiveTheInternalWeights) {
  const EvalWeights weights = make_weights(White);
  EXPECT_EQ(weights.terms[WeightMobility], pack_score(248, 271));
  EXPECT_EQ(weights.terms[WeightPawnStructure], pack_score(233, 201));
  EXPECT_EQ(weights.terms[WeightPassedPawns], pack_score(252, 259));
  EXPECT_EQ(weights.terms[WeightSpace], pack_score(46, 0));
  EXPECT_EQ(weights.terms[WeightKingDangerWhite], pack_score(247, 0));
  EXPECT_EQ(weights.terms[WeightKingDangerBlack], pack_score(259, 0));
}

TEST_F(WeightsTest, OptionsScaleOrRemoveATerm) {
  WeightOptions options;
  options.mobility[0] = 0;
  options.mobility[1] = 200;
  // An option of 200 percent becomes 512 in units of 256, so the endgame half is 512 * 271 / 256 =
  // 542, while 0 removes the midgame half.
  EXPECT_EQ(make_weights(White, options).terms[WeightMobility], pack_score(0, 512 * 271 / 256));
}

TEST_F(WeightsTest, OwnKingUsesCowardiceAndTheOpponentsAggressiveness) {
  WeightOptions options;
  options.cowardice = 0;
  options.aggressiveness = 200;
  // This is 518. The 259 goes with the opponent's king whatever its colour, so the two entries
  // swap when Black is the side passed in.
  const Score aggressive = pack_score(512 * 259 / 256, 0);

  const EvalWeights white = make_weights(White, options);
  EXPECT_EQ(white.terms[WeightKingDangerWhite], ScoreZero);
  EXPECT_EQ(white.terms[WeightKingDangerBlack], aggressive);

  const EvalWeights black = make_weights(Black, options);
  EXPECT_EQ(black.terms[WeightKingDangerWhite], aggressive);
  EXPECT_EQ(black.terms[WeightKingDangerBlack], ScoreZero);

  options.analyseMode = true;
  const EvalWeights analysis = make_weights(Black, options);
  // Analysis favours neither side: both kings get the mean of 0 and 518, which is 259.
  EXPECT_EQ(analysis.terms[WeightKingDangerWhite], aggressive / 2);
  EXPECT_EQ(analysis.terms[WeightKingDangerBlack], aggressive / 2);
}

// The base curve: 0.4 i^2, rising at most 30 a step, capped at 1280.
TEST_F(WeightsTest, KingDangerTableFollowsTheBaseCurve) {
  const EvalWeights weights = make_weights(White);
  // The step limit first bites at 39: 0.4 * 39 * 39 gives 608, but 577 + 30 is 607. From there 22
  // steps lead to 1267 at 61, and the next would pass 1280.
  const struct {
    int units, base;
  } points[] = {{0, 0}, {1, 0}, {2, 1}, {10, 40}, {20, 160}, {30, 360}, {37, 547},
                {38, 577}, {39, 607}, {61, 1267}, {62, 1280}, {99, 1280}};
  for (Color c : {White, Black}) {
    const int weight = score_mg(weights.terms[WeightKingDangerWhite + c]);
    for (const auto& p : points) {
      EXPECT_EQ(weights.kingDanger[c][p.units], pack_score(p.base * weight / 256, 0)) << p.units;
    }
  }
}

}  // namespace
