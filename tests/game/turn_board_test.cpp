/*
 * Checks that turning the board changes the view alone. Each case loads a saved game, turns the
 * board by key or by menu, and compares the side, cursor and stored game with what they were
 * before. A second test turns the board during a review.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/game_fixture.h"

namespace
{

class TurnBoardTest : public GameTest
{
protected:
  // Leaves the board turned by either route; the menu route also checks that play is back on top,
  // so callers can go on at once.
  void TurnBy(bool byMenu)
  {
    if(!byMenu)
    {
      game->Command('x');
      return;
    }
    Choose("tb");
    EXPECT_TRUE(TopIs("play")) << "the menu closes on the turned board";
  }
  bool Flipped() const { return game->views.board->flipped; }
};

// The view turns; the player's side, the saved game and the record stay as they were.
TEST_F(TurnBoardTest, TurnsTheViewAndNotTheGame)
{
  const struct
  {
    const char* side;
    bool byMenu;
    const char* tags; // the record's players after resigning on the turned board
  } cases[] = {
    { "white", false, "[White \"Player\"]\n[Black \"Varnok Chess (easy)\"]\n[Result \"0-1\"]\n" },
    { "black", false, "[White \"Varnok Chess (easy)\"]\n[Black \"Player\"]\n[Result \"1-0\"]\n" },
    { "white", true, "[White \"Player\"]\n[Black \"Varnok Chess (easy)\"]\n[Result \"0-1\"]\n" },
    { "black", true, "[White \"Varnok Chess (easy)\"]\n[Black \"Player\"]\n[Result \"1-0\"]\n" },
  };
  for(const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.side) + (c.byMenu ? " by the menu" : " by X"));
    WriteSavedGame(SavedText(c.side, "easy", "e2e4 e7e5"));
    Start();
    ASSERT_TRUE(WaitForPlayer());
    const bool black = std::string(c.side) == "black";
    // Read after the wait because the list can outgrow the saved one: with Black, White's third
    // ply is the engine's, so the saved two plies become three.
    const std::string cursor = Cursor(), moves = MoveList();
    ASSERT_EQ(Flipped(), black);

    TurnBy(c.byMenu);
    EXPECT_EQ(Flipped(), !black);
    EXPECT_EQ(game->game.playerBlack, black);
    EXPECT_EQ(Cursor(), cursor) << "the cursor stays on its cell";
    EXPECT_EQ(game->Store(), "");
    EXPECT_EQ(ReadSavedGame(), SavedText(c.side, "easy", moves));

    TurnBy(c.byMenu);
    EXPECT_EQ(Flipped(), black) << "twice is the view as it was";
    EXPECT_EQ(Cursor(), cursor);

    // A third turn leaves the view opposite to the player's side, so the resignation is recorded
    // from a turned board.
    TurnBy(c.byMenu);
    Choose("rs");
    game->Command('d'); // the question: "Resign this game"
    game->Command('a');
    ASSERT_TRUE(game->game.Finished());
    EXPECT_EQ(StatusBottom(), "you lose");
    const std::string pgn = ReadSavedGame("varnok-chess.pgn");
    // The last White tag belongs to the newest game; only the length of the expected tags is
    // compared, so the moves after them don't matter.
    const std::string recorded = pgn.substr(pgn.rfind("[White"));
    EXPECT_EQ(recorded.substr(0, std::string(c.tags).size()), c.tags);
    EXPECT_EQ(game->Store(), "");
    // Once the game is over the store keeps side and level but no moves.
    EXPECT_EQ(ReadSavedGame(), SavedText(c.side, "easy", ""));
    Dispose();
    std::remove("varnok-chess.pgn");
  }
}

TEST_F(TurnBoardTest, TurnsInAReviewToo)
{
  WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5"));
  Start();
  ASSERT_TRUE(WaitForPlayer());
  Choose("rv");
  ASSERT_TRUE(TopIs("review"));
  game->Command('x');
  EXPECT_TRUE(Flipped());
  EXPECT_TRUE(TopIs("review")) << "X does not leave the review";
  game->Command('x');
  EXPECT_FALSE(Flipped());
  EXPECT_FALSE(game->game.playerBlack);
}

} // namespace
