/*
 * Plays through the game shell with clicks at pixel positions and checks what they do to the
 * cursor, the board, the menus and the promotion choice. A saved game has to be written before
 * Start, which takes it up; the clicks then go through the same Click call wherever they land.
 * CellPixel gives the point of a named cell, while points on menus are worked out from the menu's
 * corner.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/difficulty.h"
#include "game/engine_text.h"
#include "tests/game/game_fixture.h"
#include "ui/menu.h"

namespace
{

TEST_F(GameTest, ClicksOnTheBoardPickAndDrop)
{
  Start();
  game->Click(ePoint2(5, 5)); // the label margin: no cell
  EXPECT_EQ(Cursor(), "e3");
  game->Click(CellPixel("e2"));
  EXPECT_EQ(Selected(), "e2");
  EXPECT_EQ(Cursor(), "e2");
  game->Click(CellPixel("e4"));
  EXPECT_EQ(MoveList(), "e2e4");
  EXPECT_EQ(Turn(), eEngineTurn::EngineThinking);
  game->Click(CellPixel("d7")); // the engine's turn: no cursor, nothing happens
  EXPECT_EQ(Cursor(), "");
  EXPECT_EQ(Selected(), "");
}

TEST_F(GameTest, AClickOnTheBoardAfterTheEndOpensTheMenu)
{
  WriteSavedGame(SavedText("white", "easy", std::string(ScholarsMateButOne) + " h5f7"));
  Start();
  ASSERT_TRUE(game->game.Finished());
  game->Click(CellPixel("a1"));
  EXPECT_NE(Menu(), nullptr);
}

TEST_F(GameTest, ClicksFollowAFlippedBoard)
{
  // With Black as the player the board is drawn from Black's side, so CellPixel is told to count
  // from there.
  WriteSavedGame(SavedText("black", "easy", "e2e4"));
  Start();
  const std::string cells[] = { "a1", "h8", "e7", "d2" };
  for(const std::string& cell : cells)
    EXPECT_EQ(game->views.board->CellAt(CellPixel(cell.c_str(), true)), cell);
  game->Click(CellPixel("e7", true));
  game->Click(CellPixel("e5", true));
  EXPECT_EQ(MoveList(), "e2e4 e7e5");
}

TEST_F(GameTest, ClicksChooseMenuLinesAndCancelBesideThem)
{
  Start();
  game->Command('f');
  ASSERT_NE(Menu(), nullptr);
  game->Click(ePoint2(5, 5)); // beside the menu
  EXPECT_EQ(Menu(), nullptr);

  game->Command('f');
  const auto* menu = static_cast<xUi::eMenu*>(Menu());
  // Lines are 16 high and begin 10 below the menu's top; 8 more reaches the middle. The third line
  // is thus hit at 10 + 32 + 8 = 50.
  const ePoint2 line(menu->topLeft.x + 20, menu->topLeft.y + 10 + 16 * 2 + 8); // the third line: difficulty
  game->Click(line);
  // Changing the difficulty keeps the same menu open, so the point worked out above still holds
  // for the next click.
  ASSERT_EQ(Menu(), menu);
  EXPECT_EQ(game->game.level, NextDifficulty(0));
  // No question comes up here, as no move has been played that could be lost.
  game->Click(ePoint2(line.x, line.y - 32)); // the first line: new game as White
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_FALSE(game->views.board->flipped);
}

TEST_F(GameTest, ClicksAnswerTheQuestionBeforeDiscardingAGame)
{
  const struct
  {
    const char* what;
    int line; // clicked on the question: 0 "Keep playing", 1 the yes line, -1 beside it
    bool discarded;
  } cases[] = {
    { "keep playing", 0, false },
    { "discard", 1, true },
    { "beside the question", -1, false },
  };
  for(const auto& c : cases)
  {
    // Two plies are already played, so a new game has to ask first.
    WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5"));
    Start();
    game->Command('f');
    const auto* menu = static_cast<xUi::eMenu*>(Menu());
    game->Click(ePoint2(menu->topLeft.x + 20, menu->topLeft.y + 10 + 8)); // "New game (white)"
    const auto* question = static_cast<xUi::eMenu*>(Menu());
    ASSERT_NE(question, nullptr) << c.what;
    ASSERT_EQ(question->items.size(), 2u) << c.what;
    const ePoint2 line(question->topLeft.x + 20, question->topLeft.y + 10 + 16 * c.line + 8);
    // For -1 the computed point is not used; the click goes to the board's margin instead.
    game->Click(c.line < 0 ? ePoint2(5, 5) : line);
    EXPECT_EQ(Menu(), nullptr) << c.what;
    EXPECT_EQ(MoveList(), c.discarded ? "" : "e2e4 e7e5") << c.what;
    // Ends this game so that the next row starts from its own saved text.
    Dispose();
  }
}

TEST_F(GameTest, ClicksChooseThePromotionPiece)
{
  Start();
  // The position is given to the engine directly and the board then brought up to it. The game's
  // move list stays empty, so the promotion is all it holds at the end.
  AskEngine("position fen k7/4P3/8/8/8/8/P7/4K3 w - - 0 1");
  Play().UpdateBoardPosition();
  game->Click(CellPixel("e7"));
  game->Click(CellPixel("e8"));
  ASSERT_NE(Selector(), nullptr);
  // Choices are 26 wide from x = 68: the third begins at 120, and 13 more is its middle.
  game->Click(ePoint2(68 + 26 * 2 + 13, 116 + 13)); // the third piece: knight
  EXPECT_EQ(Selector(), nullptr);
  EXPECT_EQ(MoveList(), "e7e8n");
}

} // namespace
