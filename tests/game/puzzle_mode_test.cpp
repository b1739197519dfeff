#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/puzzle_mode.h"
#include "game/puzzle_set.h"
#include "tests/game/game_fixture.h"
#include "ui/side_panel.h"

// The puzzle mode driven through the shell without a display: a mate in two from the shipped
// file, a wrong move refused, the line played to its end, the rating moved and kept.
namespace
{

const char* const Progress = "progress.txt";
// White's rook takes the queen (the setting move); Black mates: Rxe1+ Qf1 Rxf1#.
const char* const MateInTwo = "8w9HC,1rb1r2k/pp1p3p/6BB/2p5/P1Q5/2N5/1PP3PP/R3q2K w - -,a1e1 e8e1 c4f1 e1f1,"
                              "1000,119,0,0,mate mateIn2 short middlegame,,\n";
// Black's king steps into the corner; White mates on the back rank.
const char* const Other = "other,6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - -,g8h8 d1d8,1900,80,0,0,mate mateIn1,,\n";

class PuzzleMode : public GameTest
{
protected:
  ePuzzleMode& Enter(const std::string& rows, const ePuzzleProgress& progress = {})
  {
    game->Enter(std::make_unique<ePuzzleMode>(*game, ReadPuzzleRows(rows), Progress, progress));
    EXPECT_TRUE(TopIs("puzzles"));
    return static_cast<ePuzzleMode&>(game->Top());
  }
  void Move(const char* from, const char* to)
  {
    Press(from);
    Press(to);
  }
};

TEST_F(PuzzleMode, AWrongMoveIsRefusedAndTheRightLineSolvesIt)
{
  Start();
  Press("e2");
  Press("e4");
  ASSERT_TRUE(WaitForPlayer());
  const std::string moves = MoveList();
  game->views.TurnBoard(); // the player's choice, given back after the puzzles

  ePuzzleMode& mode = Enter(MateInTwo);
  EXPECT_EQ(mode.Attempt().Row().id, "8w9HC");
  EXPECT_TRUE(game->views.board->flipped) << "Black solves: at the bottom";
  EXPECT_EQ(PieceOn("e1"), 2) << "the setting move played: a white rook took the queen";
  EXPECT_EQ(mode.Position().LastMove().Text(), "a1e1");

  Move("d7", "d6"); // legal, but not the puzzle's move
  EXPECT_EQ(PieceOn("d7"), BlackPawn) << "refused, not played";
  EXPECT_EQ(StatusTop(), "wrong");
  EXPECT_NE(game->views.sidePanel->footer.find("best e8e1"), std::string::npos);
  EXPECT_TRUE(game->views.board->Marked("e8", xUi::eBoard::MarkHintFrom)) << "the right move shown";
  EXPECT_TRUE(game->views.board->Marked("e1", xUi::eBoard::MarkHintTo));
  EXPECT_TRUE(mode.Attempt().Failed());
  EXPECT_EQ(mode.Progress().streak, 0);
  EXPECT_LT(mode.Progress().rating.rating, PlayerRatingStart) << "counted as lost at once";

  // The line can still be played out; it counts no more.
  const int lost = mode.Progress().rating.rating;
  Move("e8", "e1");
  EXPECT_EQ(mode.Position().LastMove().Text(), "c4f1") << "answered by the reply";
  Move("e1", "f1");
  EXPECT_TRUE(mode.Attempt().Done());
  EXPECT_FALSE(mode.Attempt().Solved());
  EXPECT_EQ(mode.Progress().rating.rating, lost);

  game->Command('b');
  EXPECT_TRUE(TopIs("play"));
  EXPECT_EQ(MoveList(), moves) << "the game as it was";
  EXPECT_TRUE(game->views.board->flipped) << "turned as the player left it";
  EXPECT_EQ(PieceOn("e4"), WhitePawn);
  EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn);
}

TEST_F(PuzzleMode, ASolvedPuzzleRaisesTheRatingIsKeptAndIsNotOfferedAgainFirst)
{
  Start();
  ePuzzleMode& mode = Enter(std::string(MateInTwo) + Other);
  Move("e8", "e1");
  Move("e1", "f1");
  EXPECT_TRUE(mode.Attempt().Solved());
  EXPECT_EQ(StatusTop(), "solved");
  EXPECT_GT(mode.Progress().rating.rating, PlayerRatingStart);
  EXPECT_EQ(mode.Progress().streak, 1);
  const ePuzzleProgressFile kept = LoadPuzzleProgress(Progress);
  EXPECT_EQ(kept.progress.rating.rating, mode.Progress().rating.rating);
  EXPECT_EQ(kept.progress.solved.count("8w9HC"), 1u);

  game->Command('a');
  EXPECT_EQ(mode.Attempt().Row().id, "other") << "though rated further from the player";
  EXPECT_FALSE(game->views.board->flipped);
  game->Command('n');
  EXPECT_EQ(StatusTop(), "hint");
  EXPECT_NE(game->views.sidePanel->footer.find("best d1d8"), std::string::npos);
  EXPECT_TRUE(mode.Attempt().Failed()) << "the hint costs the puzzle";
  EXPECT_EQ(mode.Progress().streak, 0);
  Move("d1", "d8");
  EXPECT_TRUE(mode.Attempt().Done());

  // A new visit starts from the kept progress: the solved puzzle waits for the other.
  game->Command('b');
  ePuzzleMode& again = Enter(std::string(MateInTwo) + Other, LoadPuzzleProgress(Progress).progress);
  EXPECT_EQ(again.Attempt().Row().id, "other");
}

} // namespace
