/*
 * Draws monospaced text from a sheet of glyph coverage values. DrawText moves a pen over the
 * string, DrawChar blends one glyph, and GlyphCell finds that glyph's place in the sheet. Both
 * letter cases have a row each, followed by the rows of OtherGlyphs.
 */
#include "ui/font.h"

#include <cstring>
#include <iterator>

#include "ui/png_reader.h"
#include "ui/text_wrap.h"

namespace xUi
{

namespace
{

// The rows after the letters, each a row of the sheet; any other character (a control
// character, a byte of 128 or more) draws as the space.
const char* const OtherGlyphs[] = { "0123456789 !?:;#$%&()+-*/=", ".,'\"_<>@[\\]^`{|}~" };
const int FirstOtherRow = 2;
// The space stands at index 10 of the first string in OtherGlyphs, right after the digits;
// changing that string's order means changing this.
const ePoint2 SpaceCell(eFont::GlyphWidth * 10, eFont::GlyphHeight * FirstOtherRow);

enum { SheetWidth = 208, SheetHeight = 64 };

ePoint2 GlyphCell(char c)
{
  if(c >= 'A' && c <= 'Z')
    return ePoint2(eFont::GlyphWidth * (c - 'A'), 0);
  if(c >= 'a' && c <= 'z')
    return ePoint2(eFont::GlyphWidth * (c - 'a'), eFont::GlyphHeight);
  // strchr also finds the terminating zero, so without the test of `c` a zero character would get
  // a cell past the last glyph instead of the space.
  for(int row = 0; c && row < int(std::size(OtherGlyphs)); ++row)
    if(const char* found = std::strchr(OtherGlyphs[row], c))
      return ePoint2(eFont::GlyphWidth * int(found - OtherGlyphs[row]), eFont::GlyphHeight * (FirstOtherRow + row));
  return SpaceCell;
}

} // namespace

eFont::eFont() : sheet(SheetWidth, SheetHeight)
{
  ReadPNG("res/font_monospace_14.png", sheet.data, SheetWidth, SheetHeight, 1, &fault);
}

int eFont::DrawChar(eBuffer<eRGBA>& frame, const ePoint2& at, char c, const eRGBA& colour) const
{
  const ePoint2 cell = GlyphCell(c);
  for(int y = 0; y < GlyphHeight; ++y)
  {
    for(int x = 0; x < GlyphWidth; ++x)
    {
      // Coverage serves as the opacity of the blend, which gives smooth edges; the background
      // shows through where it is 0.
      const uint8_t coverage = sheet.At(cell.x + x, cell.y + y);
      if(coverage && frame.Inside(at.x + x, at.y + y))
        Blend(frame.At(at.x + x, at.y + y), colour, coverage);
    }
  }
  return GlyphWidth;
}

void eFont::DrawText(eBuffer<eRGBA>& frame, const ePoint2& at, const char* text, const eRGBA& colour) const
{
  ePoint2 pen = at;
  for(const char* c = text; c && *c; ++c)
  {
    if(*c == '\n')
      pen = ePoint2(at.x, pen.y + GlyphHeight);
    else
      pen.x += DrawChar(frame, pen, *c, colour);
  }
}

eRect eFont::TextBounds(const ePoint2& at, const char* text)
{
  const eTextSize size = TextSize(text ? text : "");
  const int columns = int(size.columns);
  return eRect(at, ePoint2(at.x + GlyphWidth * columns, at.y + GlyphHeight * int(size.lines)));
}

} // namespace xUi
