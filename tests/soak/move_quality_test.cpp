#include <gtest/gtest.h>

#include "tools/soak/move_quality.h"

namespace {

JudgedMove move(int best, int played, GamePhase phase = GamePhase::Middlegame, bool afterOwnBlunder = false) {
  return {best, played, 0, phase, afterOwnBlunder, 0, 0};
}

TEST(MoveQuality, WinningChanceAccuracyAndPhase) {
  EXPECT_DOUBLE_EQ(win_percent(0), 50);
  EXPECT_NEAR(win_percent(300) + win_percent(-300), 100, 1e-9);
  EXPECT_NEAR(win_percent(300), 75.1, 0.1);
  EXPECT_NEAR(move_accuracy(0), 100, 0.01);
  EXPECT_GT(move_accuracy(5), move_accuracy(15));
  EXPECT_EQ(move_accuracy(100), 0);
  const struct {
    int ply, nonPawnMaterial;
    GamePhase phase;
  } cases[] = {
      {0, 62, GamePhase::Opening},      {19, 40, GamePhase::Opening},  {20, 62, GamePhase::Middlegame},
      {60, 17, GamePhase::Middlegame},  {60, 16, GamePhase::Endgame},  {10, 8, GamePhase::Endgame},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game_phase(c.ply, c.nonPawnMaterial), c.phase) << c.ply << " " << c.nonPawnMaterial;
}

// Errors are counted at each threshold of winning chance lost, in their phase; decided
// positions are left out.
TEST(MoveQuality, ErrorsByThresholdAndPhase) {
  MoveQuality q;
  q.add(move(0, 0));                               // best: no error
  q.add(move(0, -30));                             // about 3 %: below every threshold
  q.add(move(0, -80));                             // about 7 %: >= 5 only
  q.add(move(0, -150));                            // about 14 %: >= 5 and >= 10
  q.add(move(0, -400, GamePhase::Endgame));        // about 31 %: all three, in the endgame
  q.add(move(MoveQuality::Decided, -1500));        // decided: not counted
  EXPECT_EQ(q.moves, 5);
  const int middle = int(GamePhase::Middlegame), end = int(GamePhase::Endgame);
  EXPECT_EQ(q.phaseMoves[middle], 4);
  EXPECT_EQ(q.errors[middle][0], 2);
  EXPECT_EQ(q.errors[middle][1], 1);
  EXPECT_EQ(q.errors[middle][2], 0);
  EXPECT_EQ(q.errors[end][2], 1);
  EXPECT_EQ(q.blunders, 1);
  EXPECT_EQ(q.checkedErrors, 2);
}

// Collapse: blunders when 300 cp behind against when level. Recovery: accuracy right after an
// own blunder against overall accuracy, 1 when the row plays on as it always does.
TEST(MoveQuality, CollapseAndRecoveryRatios) {
  MoveQuality q;
  for (int i = 0; i < 10; ++i)
    q.add(move(0, i < 2 ? -300 : 0));     // level: 2 blunders in 10
  for (int i = 0; i < 10; ++i)
    q.add(move(-400, i < 4 ? -700 : -400));  // behind: 4 in 10
  EXPECT_NEAR(q.collapse_ratio(), 2.0, 1e-9);

  MoveQuality steady;
  for (int i = 0; i < 20; ++i)
    steady.add(move(0, i % 2 ? -60 : 0, GamePhase::Middlegame, i >= 10));
  EXPECT_NEAR(steady.recovery_ratio(), 1.0, 1e-9);
  MoveQuality perfectAfter;
  for (int i = 0; i < 20; ++i)
    perfectAfter.add(move(0, i < 10 ? -100 : 0, GamePhase::Middlegame, i >= 10));
  // Perfect play right after, errors elsewhere: above 1.
  const double perfect = move_accuracy(0), erring = move_accuracy(win_percent(0) - win_percent(-100));
  EXPECT_NEAR(perfectAfter.recovery_ratio(), perfect / ((perfect + erring) / 2), 1e-9);
  EXPECT_GT(perfectAfter.recovery_ratio(), 1.1);
  EXPECT_EQ(MoveQuality().collapse_ratio(), 0);
}

// An error a 2-ply search sees: its own values show at least the checked threshold lost.
TEST(MoveQuality, ErrorsAShallowSearchSees) {
  MoveQuality q;
  EXPECT_TRUE(MoveQuality::needs_shallow_check(0, -200));
  EXPECT_FALSE(MoveQuality::needs_shallow_check(0, -50));
  q.add({0, -200, 0, GamePhase::Middlegame, false, 20, -250});  // seen
  q.add({0, -200, 0, GamePhase::Middlegame, false, 20, 10});    // beyond 2 plies
  EXPECT_EQ(q.checkedErrors, 2);
  EXPECT_EQ(q.shallowRefuted, 1);
  EXPECT_NE(report_card_row(400, q).find("50% of 2"), std::string::npos) << report_card_row(400, q);
}

// Tallies merged count as one tally of all their moves, every counter included.
TEST(MoveQuality, MergedTalliesCountAsOne) {
  const JudgedMove moves[] = {
      move(0, -300, GamePhase::Opening), move(-400, -700), {0, -200, -4, GamePhase::Endgame, true, 20, -250},
      move(50, 40, GamePhase::Middlegame, true),
  };
  MoveQuality all, first, second;
  for (int i = 0; i < 4; ++i) {
    all.add(moves[i]);
    (i < 2 ? first : second).add(moves[i]);
  }
  all.searched = 3;
  all.nodes = 7000;
  first.searched = 1;
  first.nodes = 2000;
  second.searched = 2;
  second.nodes = 5000;
  first.merge(second);
  EXPECT_EQ(report_card_row(400, first), report_card_row(400, all));
  const long merged[] = {first.moves, long(first.loss), first.blunders, first.materialBehind,
                         first.materialBehindBlunders, first.searched, long(first.nodes)};
  const long expected[] = {4, 300 + 300 + 200 + 10, 3, 1, 1, 3, 7000};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(merged[i], expected[i]) << i;
  EXPECT_NEAR(first.accuracy, all.accuracy, 1e-9);
  EXPECT_NEAR(first.recoveryAccuracy, all.recoveryAccuracy, 1e-9);
}

}  // namespace
