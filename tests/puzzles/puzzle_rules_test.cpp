#include "tools/puzzles/puzzle_rules.h"

#include <gtest/gtest.h>

namespace {

EngineScore cp(int centipawns) { return {centipawns, 0}; }
EngineScore mate(int moves) { return {0, moves}; }

TEST(WinningChances, FollowTheCurveAndSaturateAtMates) {
  EXPECT_DOUBLE_EQ(winning_chances(cp(0)), 0.0);
  EXPECT_NEAR(winning_chances(cp(200)), 0.3524, 1e-4);
  EXPECT_NEAR(winning_chances(cp(-200)), -0.3524, 1e-4);
  EXPECT_DOUBLE_EQ(winning_chances(mate(3)), 1.0);
  EXPECT_DOUBLE_EQ(winning_chances(mate(-1)), -1.0);
}

TEST(Candidate, NeedsAClearWinReachedByAJumpOrAFreshMate) {
  const struct {
    EngineScore before, after;
    bool candidate;
  } cases[] = {
      {cp(0), cp(600), true},      // a piece hung from level play
      {cp(0), cp(199), false},     // not two pawns
      {cp(150), cp(450), false},   // a jump of about 0.46 only
      {cp(-100), cp(400), true},   // from worse to winning
      {cp(0), mate(2), true},      // a mate appears
      {mate(4), mate(2), false},   // the mate was there already
      {mate(-3), mate(1), true},   // from being mated to mating
      {cp(900), cp(1200), false},  // already won
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_candidate(c.before, c.after), c.candidate)
        << c.before.centipawns << "/" << c.before.mateIn << " -> " << c.after.centipawns << "/" << c.after.mateIn;
}

TEST(Unique, TheBestMustBeatTheSecondClearly) {
  const struct {
    std::vector<ScoredMove> lines;
    bool unique;
  } cases[] = {
      {{{"d1d8", cp(700)}, {"a1a2", cp(0)}}, true},
      {{{"d1d8", cp(700)}, {"e1e8", cp(650)}}, false},  // two ways to win
      {{{"d1d8", mate(2)}, {"e1e8", cp(150)}}, true},
      {{{"d1d8", mate(2)}, {"e1e8", mate(3)}}, false},  // two mates
      {{{"d1d8", mate(1)}, {"e1e8", mate(1)}}, true},   // any mate solves it
      {{{"d1d8", cp(300)}}, true},                      // the only legal move
      {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_unique(c.lines), c.unique) << c.lines.size();
}

}  // namespace
