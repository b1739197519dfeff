#include <gtest/gtest.h>

#include <string>

#include "game/difficulty.h"
#include "game/engine_text.h"
#include "tests/game/game_fixture.h"
#include "ui/menu.h"

namespace
{

// The middle of a cell as the board shows it from White's side, or from Black's.
ePoint2 CellPixel(const char* cell, bool flipped = false)
{
  const int column = flipped ? 'h' - cell[0] : cell[0] - 'a';
  const int row = flipped ? cell[1] - '1' : '8' - cell[1];
  return ePoint2(16 + 26 * column + 13, 16 + 26 * row + 13);
}

TEST_F(GameTest, ClicksOnTheBoardPickAndDrop)
{
  Start();
  game->Click(ePoint2(5, 5)); // the label margin: no cell
  EXPECT_EQ(Cursor(), "e3");
  game->Click(CellPixel("e2"));
  EXPECT_EQ(Selected(), "e2");
  EXPECT_EQ(Cursor(), "e2");
  game->Click(CellPixel("e4"));
  EXPECT_EQ(game->moveList, "e2e4");
  EXPECT_EQ(game->moveState, eGame::EngineThinking);
  game->Click(CellPixel("d7")); // the engine's turn: no cursor, nothing happens
  EXPECT_EQ(Cursor(), "");
  EXPECT_EQ(Selected(), "");
}

TEST_F(GameTest, AClickOnTheBoardAfterTheEndOpensTheMenu)
{
  WriteSavedGame(SavedText("white", "easy", std::string(ScholarsMateButOne) + " h5f7"));
  Start();
  ASSERT_TRUE(game->Finished());
  game->Click(CellPixel("a1"));
  EXPECT_NE(game->menu, nullptr);
}

TEST_F(GameTest, ClicksFollowAFlippedBoard)
{
  WriteSavedGame(SavedText("black", "easy", "e2e4"));
  Start();
  const std::string cells[] = { "a1", "h8", "e7", "d2" };
  for(const std::string& cell : cells)
    EXPECT_EQ(game->boardView->CellAt(CellPixel(cell.c_str(), true)), cell);
  game->Click(CellPixel("e7", true));
  game->Click(CellPixel("e5", true));
  EXPECT_EQ(game->moveList, "e2e4 e7e5");
}

TEST_F(GameTest, ClicksChooseMenuLinesAndCancelBesideThem)
{
  Start();
  game->Command('f');
  ASSERT_NE(game->menu, nullptr);
  game->Click(ePoint2(5, 5)); // beside the menu
  EXPECT_EQ(game->menu, nullptr);

  game->Command('f');
  const auto* menu = static_cast<xUi::eMenu*>(game->menu);
  const ePoint2 line(menu->topLeft.x + 20, menu->topLeft.y + 10 + 16 * 2 + 8); // the third line: difficulty
  game->Click(line);
  ASSERT_EQ(game->menu, menu);
  EXPECT_EQ(game->difficulty, NextDifficulty(0));
  game->Click(ePoint2(line.x, line.y - 32)); // the first line: new game as White
  EXPECT_EQ(game->menu, nullptr);
  EXPECT_FALSE(game->boardView->flipped);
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
    WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5"));
    Start();
    game->Command('f');
    const auto* menu = static_cast<xUi::eMenu*>(game->menu);
    game->Click(ePoint2(menu->topLeft.x + 20, menu->topLeft.y + 10 + 8)); // "New game (white)"
    const auto* question = static_cast<xUi::eMenu*>(game->menu);
    ASSERT_NE(question, nullptr) << c.what;
    ASSERT_EQ(question->items.size(), 2u) << c.what;
    const ePoint2 line(question->topLeft.x + 20, question->topLeft.y + 10 + 16 * c.line + 8);
    game->Click(c.line < 0 ? ePoint2(5, 5) : line);
    EXPECT_EQ(game->menu, nullptr) << c.what;
    EXPECT_EQ(game->moveList, c.discarded ? "" : "e2e4 e7e5") << c.what;
    Dispose();
  }
}

TEST_F(GameTest, ClicksChooseThePromotionPiece)
{
  Start();
  AskEngine("position fen k7/4P3/8/8/8/8/P7/4K3 w - - 0 1");
  game->UpdateBoardPosition();
  game->Click(CellPixel("e7"));
  game->Click(CellPixel("e8"));
  ASSERT_NE(game->selector, nullptr);
  game->Click(ePoint2(68 + 26 * 2 + 13, 116 + 13)); // the third piece: knight
  EXPECT_EQ(game->selector, nullptr);
  EXPECT_EQ(game->moveList, "e7e8n");
}

} // namespace
