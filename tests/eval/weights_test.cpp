#include <gtest/gtest.h>

#include <string>

#include "engine/eval/evaluate.h"
#include "engine/eval/king_safety.h"
#include "engine/protocol/application.h"

namespace {

class WeightsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }

  void TearDown() override { read_weights(White); }
};

TEST_F(WeightsTest, DefaultOptionsGiveTheInternalWeights) {
  read_weights(White);
  EXPECT_EQ(Weights[WeightMobility], pack_score(248, 271));
  EXPECT_EQ(Weights[WeightPawnStructure], pack_score(233, 201));
  EXPECT_EQ(Weights[WeightPassedPawns], pack_score(252, 259));
  EXPECT_EQ(Weights[WeightSpace], pack_score(46, 0));
  EXPECT_EQ(Weights[WeightKingDangerWhite], pack_score(247, 0));
  EXPECT_EQ(Weights[WeightKingDangerBlack], pack_score(259, 0));
}

TEST_F(WeightsTest, OptionsScaleOrRemoveATerm) {
  WeightOptions options;
  options.mobility[0] = 0;
  options.mobility[1] = 200;
  read_weights(White, options);
  EXPECT_EQ(Weights[WeightMobility], pack_score(0, 512 * 271 / 256));
}

TEST_F(WeightsTest, OwnKingUsesCowardiceAndTheOpponentsAggressiveness) {
  WeightOptions options;
  options.cowardice = 0;
  options.aggressiveness = 200;
  const Score aggressive = pack_score(512 * 259 / 256, 0);

  read_weights(White, options);
  EXPECT_EQ(Weights[WeightKingDangerWhite], ScoreZero);
  EXPECT_EQ(Weights[WeightKingDangerBlack], aggressive);

  read_weights(Black, options);
  EXPECT_EQ(Weights[WeightKingDangerWhite], aggressive);
  EXPECT_EQ(Weights[WeightKingDangerBlack], ScoreZero);

  options.analyseMode = true;
  read_weights(Black, options);
  EXPECT_EQ(Weights[WeightKingDangerWhite], aggressive / 2);
  EXPECT_EQ(Weights[WeightKingDangerBlack], aggressive / 2);
}

// The base curve: 0.4 i^2, rising at most 30 a step, capped at 1280.
TEST_F(WeightsTest, KingDangerTableFollowsTheBaseCurve) {
  read_weights(White);
  const struct {
    int units, base;
  } points[] = {{0, 0}, {1, 0}, {2, 1}, {10, 40}, {20, 160}, {30, 360}, {37, 547},
                {38, 577}, {39, 607}, {61, 1267}, {62, 1280}, {99, 1280}};
  for (Color c : {White, Black}) {
    const int weight = score_mg(Weights[WeightKingDangerWhite + c]);
    for (const auto& p : points) {
      EXPECT_EQ(KingDangerTable[c][p.units], pack_score(p.base * weight / 256, 0)) << p.units;
    }
  }
}

}  // namespace
