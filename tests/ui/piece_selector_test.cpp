/*
 * Checks the dialog that offers queen, rook, knight and bishop. Its choice runs from 1 to 4,
 * matching the board's piece indices, and starts at the queen; 'a' or 'b' leaves the letter or "-"
 * in text. Painting borrows the board's sheets and blink phase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/ui/ui_test_support.h"
#include "ui/board.h"
#include "ui/piece_selector.h"

namespace
{

using xUi::eBoard;
using xUi::ePieceSelector;

// The command tests run without a board; only the painting test supplies one.
std::unique_ptr<ePieceSelector> NewSelector(bool black = false, eBoard* board = nullptr)
{
  return std::unique_ptr<ePieceSelector>(xUi::PieceSelector(black, board));
}

TEST(PieceSelector, ChoosesByLeftRightWithoutWrapping)
{
  const struct
  {
    const char* keys;
    const char* result;
  } cases[] = {
    { "a", "q" }, { "ra", "r" }, { "rra", "n" }, { "rrra", "b" }, { "rrrrrra", "b" }, { "la", "q" },
    { "rrla", "r" }, { "b", "-" }, { "rb", "-" },
  };
  for(const auto& c : cases)
  {
    auto selector = NewSelector();
    for(const char* k = c.keys; *k; ++k)
      EXPECT_TRUE(selector->Command(*k));
    EXPECT_EQ(c.result, selector->text) << c.keys;
  }
}

TEST(PieceSelector, EdgesAndOtherKeysChangeNothing)
{
  auto selector = NewSelector();
  selector->valid = true;
  EXPECT_TRUE(selector->Command('l'));
  EXPECT_EQ(1, selector->choice);
  EXPECT_TRUE(selector->valid);
  // 'f' does not cancel here, unlike in the menu.
  for(char c : std::string("fudng"))
    EXPECT_TRUE(selector->Command(c)) << c;
  EXPECT_TRUE(selector->valid);
  EXPECT_TRUE(selector->text.empty());

  selector->choice = 4;
  EXPECT_TRUE(selector->Command('r'));
  EXPECT_EQ(4, selector->choice);
  EXPECT_TRUE(selector->valid);
  selector->Command('l');
  EXPECT_EQ(3, selector->choice);
  EXPECT_FALSE(selector->valid);
}

TEST(PieceSelector, PaintDimsTheScreenAndOffersThePlayersPieces)
{
  eBoard board;
  for(int view = 0; view < 3; ++view)
    for(int dark = 0; dark < 2; ++dark)
      FillBlock(board.cellSheet, 26 * view, 26 * dark, 26, 26, eRGBA(uint8_t(40 * view), dark ? 200 : 100, 0, 255));
  // Each sprite is transparent except its top-left pixel, which names the piece.
  board.pieceSheet.Clear();
  for(int piece = 0; piece < 12; ++piece)
    board.pieceSheet.At(26 * (piece % 6), piece < 6 ? 0 : 26) = eRGBA(uint8_t(piece), 0, 250, 255);

  for(bool black : { false, true })
  {
    auto selector = NewSelector(black, &board);
    selector->Command('r');
    eBuffer<eRGBA> frame(320, 240);
    FillBlock(frame, 0, 0, 320, 240, eRGBA(255, 255, 255, 255));
    board.blinkOn = false;
    selector->Paint(frame);
    EXPECT_TRUE(selector->valid);
    // The white backdrop keeps 63/255 of its brightness, corner to corner.
    EXPECT_EQ(eRGBA(63, 63, 63, 255), frame.At(0, 0));
    EXPECT_EQ(eRGBA(63, 63, 63, 255), frame.At(319, 239));
    for(int i = 1; i <= 4; ++i)
    {
      // The four cells span x 68 to 172, centred on 120.
      const int x = 68 + 26 * (i - 1);
      const int view = i == 2 ? eBoard::CellBlink : eBoard::CellPlain;
      // Black pieces have the same order, 6 higher: the rook is 2 or 8.
      EXPECT_EQ(eRGBA(uint8_t(black ? i + 6 : i), 0, 250, 255), frame.At(x, 116)) << i;
      // The first pixel column is skipped because the sprite's one visible pixel is there. Odd
      // choices lie on dark cells.
      EXPECT_TRUE(BlockIs(frame, x + 1, 116, 25, 26, eRGBA(uint8_t(40 * view), i % 2 ? 200 : 100, 0, 255))) << i;
    }
    board.blinkOn = true;
    selector->Paint(frame);
    // With the blink on, the chosen cell, x 94 to 120, shows sheet column 1: red 40, and green 100
    // for light. The backdrop has been dimmed twice by now, so a cell pixel is read.
    EXPECT_EQ(eRGBA(40, 100, 0, 255), frame.At(95, 120));
  }
}

} // namespace
