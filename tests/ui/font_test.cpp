/*
 * Checks drawing with a font of 8 x 16 glyphs. The sheet holds one coverage byte per pixel, so
 * most tests blank it, ink chosen cells with 255 and look where the ink lands. White ink on a
 * blank frame reads as (255, 255, 255, 0), because drawing keeps the alpha of the frame.
 */
#include <gtest/gtest.h>

#include "tests/ui/ui_test_support.h"
#include "ui/font.h"

namespace
{

using xUi::eFont;

const eRGBA White(255, 255, 255, 255);
const eRGBA Black(0, 0, 0, 255);

// A font whose sheet is blank except for one fully inked cell.
struct InkedCell
{
  // A new font has its sheet loaded already, so it is cleared before the one cell is inked.
  InkedCell(int x, int y)
  {
    font.sheet.Clear();
    FillBlock(font.sheet, x, y, 8, 16, uint8_t(255));
  }
  eFont font;
};

TEST(Font, LoadsTheShippedSheet)
{
  eFont font;
  int ink = 0;
  for(int i = 0; i < font.sheet.width * font.sheet.height; ++i)
    ink += font.sheet.data[i] != 0;
  EXPECT_GT(ink, 0);
  // The lambda is called at once and gives false at the first inked pixel of the cell at x 80, y
  // 32.
  EXPECT_TRUE([&] {
    for(int y = 0; y < 16; ++y)
      for(int x = 80; x < 88; ++x)
        if(font.sheet.At(x, 32 + y))
          return false;
    return true;
  }()) << "the space cell must be blank";
}

TEST(Font, EachCharacterUsesItsGlyphCell)
{
  // Cells are 8 pixels wide, so 'Z', 25 after 'A', is at x 200. char(200) is negative where char
  // is signed, so the lookup must cope with values on both sides of the printable range.
  const struct
  {
    char c;
    int x, y;
  } cases[] = {
    { 'A', 0, 0 }, { 'Z', 200, 0 }, { 'a', 0, 16 }, { 'z', 200, 16 }, { '0', 0, 32 }, { '9', 72, 32 },
    { ' ', 80, 32 }, { '!', 88, 32 }, { ':', 104, 32 }, { '(', 152, 32 }, { '=', 200, 32 },
    // the punctuation row: every printable ASCII character has a cell of its own
    { '.', 0, 48 }, { '\'', 16, 48 }, { '"', 24, 48 }, { '_', 32, 48 }, { '\\', 72, 48 }, { '~', 128, 48 },
    // characters outside the font share the space's cell
    { '\t', 80, 32 }, { '\n', 80, 32 }, { char(127), 80, 32 }, { char(200), 80, 32 },
  };
  for(const auto& k : cases)
  {
    // Only the expected cell has ink; a glyph taken from another cell would leave the frame blank.
    InkedCell sheet(k.x, k.y);
    eBuffer<eRGBA> frame(24, 24);
    EXPECT_EQ(8, sheet.font.DrawChar(frame, ePoint2(3, 4), k.c, White));
    EXPECT_TRUE(BlockIs(frame, 3, 4, 8, 16, eRGBA(255, 255, 255, 0))) << k.c;
    // The pixels just left of, right of and below the glyph stay untouched.
    EXPECT_EQ(eRGBA(), frame.At(2, 4)) << k.c;
    EXPECT_EQ(eRGBA(), frame.At(11, 19)) << k.c;
    EXPECT_EQ(eRGBA(), frame.At(3, 20)) << k.c;
  }
}

TEST(Font, EveryPrintableCharacterHasInkAndOnlyTheSpaceIsBlank)
{
  eFont font;
  // '~' is 126, so the last increment gives 127, which still fits a signed char and ends the loop.
  for(char c = ' '; c <= '~'; ++c)
  {
    eBuffer<eRGBA> frame(8, 16);
    font.DrawChar(frame, ePoint2(0, 0), c, White);
    EXPECT_EQ(c == ' ', BlockIs(frame, 0, 0, 8, 16, eRGBA())) << c;
  }
}

TEST(Font, BlendsTheColourByCoverage)
{
  eFont font;
  font.sheet.Clear();
  font.sheet.At(0, 0) = 128;
  eBuffer<eRGBA> frame(8, 16);
  frame.At(0, 0) = Black;
  font.DrawChar(frame, ePoint2(0, 0), 'A', eRGBA(255, 255, 255, 0));
  // 255 * 128 / 255 = 128 over black. The colour's alpha of 0 neither weakens the ink nor reaches
  // the frame.
  EXPECT_EQ(eRGBA(128, 128, 128, 255), frame.At(0, 0));
  frame.At(0, 0) = White;
  font.DrawChar(frame, ePoint2(0, 0), 'A', White);
  // The parts add up to 128 + 127 = 255, so white on white does not darken.
  EXPECT_EQ(White, frame.At(0, 0));
  EXPECT_EQ(eRGBA(), frame.At(1, 0)); // coverage 0 leaves the pixel alone
}

TEST(Font, TextAdvancesByGlyphsAndLineFeedReturnsToTheStart)
{
  // Ink only the glyphs of "b" and "d" so their landing places can be found.
  eFont font;
  font.sheet.Clear();
  FillBlock(font.sheet, 8, 16, 8, 16, uint8_t(255));
  FillBlock(font.sheet, 24, 16, 8, 16, uint8_t(255));
  eBuffer<eRGBA> frame(40, 50);
  font.DrawText(frame, ePoint2(5, 2), "ab\ncd", White);
  const eRGBA ink(255, 255, 255, 0);
  EXPECT_TRUE(BlockIs(frame, 5, 2, 8, 16, eRGBA()));  // a
  EXPECT_TRUE(BlockIs(frame, 13, 2, 8, 16, ink));     // b
  EXPECT_TRUE(BlockIs(frame, 5, 18, 8, 16, eRGBA())); // c, one line lower at the start
  EXPECT_TRUE(BlockIs(frame, 13, 18, 8, 16, ink));    // d
  EXPECT_TRUE(BlockIs(frame, 21, 2, 19, 48, eRGBA()));
}

TEST(Font, DrawingAcrossTheFrameEdgeIsClipped)
{
  InkedCell sheet(0, 0);
  eBuffer<eRGBA> frame(10, 10);
  // The first "A" is cut to 4 x 4 pixels; the other two start at x 14 and 22, beyond the frame.
  sheet.font.DrawText(frame, ePoint2(6, 6), "AAA", White);
  // Of x -4 to 4 and y -8 to 8, only 4 x 8 pixels fall inside.
  sheet.font.DrawText(frame, ePoint2(-4, -8), "A", White);
  EXPECT_TRUE(BlockIs(frame, 6, 6, 4, 4, eRGBA(255, 255, 255, 0)));
  EXPECT_TRUE(BlockIs(frame, 0, 0, 4, 8, eRGBA(255, 255, 255, 0)));
  EXPECT_EQ(eRGBA(), frame.At(5, 5));
}

} // namespace
