/*
 * Steps through a puzzle's move list without a board. The first move sets the puzzle up, then the
 * solver's moves and the replies alternate. Failure is remembered apart from progress, so a line
 * can be finished without counting as solved.
 */
#include "game/puzzle_attempt.h"

#include <gtest/gtest.h>

namespace {

PuzzleRow row(std::vector<std::string> moves)
{
  PuzzleRow r;
  r.id = "t";
  r.fen = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";
  r.moves = std::move(moves);
  return r;
}

TEST(PuzzleAttempt, TheRightLineIsAnsweredUntilSolved)
{
  ePuzzleAttempt a(row({ "e7e5", "d1h5", "b8c6", "h5f7" }));
  EXPECT_EQ(a.SettingMove(), "e7e5");
  EXPECT_EQ(a.Expected(), "d1h5");
  // The flag tells whether the move tried gives mate; the attempt has no board to work that out
  // from.
  EXPECT_EQ(a.Try("d1h5", false), ePuzzleAttempt::eTry::Right);
  EXPECT_EQ(a.Reply(), "b8c6");
  EXPECT_EQ(a.Expected(), "h5f7");
  EXPECT_EQ(a.Try("h5f7", true), ePuzzleAttempt::eTry::Solved);
  EXPECT_TRUE(a.Solved());
}

TEST(PuzzleAttempt, AWrongMoveFailsButThePuzzleCanBePlayedOut)
{
  ePuzzleAttempt a(row({ "e7e5", "d1h5", "b8c6", "h5f7" }));
  EXPECT_EQ(a.Try("g1f3", false), ePuzzleAttempt::eTry::Wrong);
  // A wrong move does not advance the line: the same move is still expected.
  EXPECT_EQ(a.Expected(), "d1h5");
  EXPECT_EQ(a.Try("d1h5", false), ePuzzleAttempt::eTry::Right);
  EXPECT_EQ(a.Try("h5f7", true), ePuzzleAttempt::eTry::Solved);
  EXPECT_TRUE(a.Done());
  EXPECT_FALSE(a.Solved());
}

TEST(PuzzleAttempt, AnyMateSolvesTheLastStepButOnlyTheLast)
{
  ePuzzleAttempt last(row({ "a7a6", "d1d8" }));
  EXPECT_EQ(last.Try("e1e8", true), ePuzzleAttempt::eTry::Solved);
  EXPECT_TRUE(last.Solved());

  // The same mating move is refused here because two of the solver's moves remain, d1d8 and h1h8.
  ePuzzleAttempt early(row({ "a7a6", "d1d8", "e8d8", "h1h8" }));
  EXPECT_EQ(early.Try("e1e8", true), ePuzzleAttempt::eTry::Wrong);
}

TEST(PuzzleAttempt, AHintCostsThePuzzle)
{
  ePuzzleAttempt a(row({ "a7a6", "d1d8" }));
  a.UseHint();
  EXPECT_EQ(a.Try("d1d8", false), ePuzzleAttempt::eTry::Solved);
  EXPECT_FALSE(a.Solved());
}

} // namespace
