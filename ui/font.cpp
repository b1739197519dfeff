#include "ui/font.h"

#include <algorithm>
#include <cstring>

#include "ui/png_reader.h"

namespace xUi
{

namespace
{

// The third glyph row; anything outside the letters and this row draws as the space.
const char OtherGlyphs[] = "0123456789 !?:;#$%&()+-*/=";
const int SpaceGlyph = 10;

enum { SheetWidth = 208, SheetHeight = 48 };

ePoint2 GlyphCell(char c)
{
  if(c >= 'A' && c <= 'Z')
    return ePoint2(eFont::GlyphWidth * (c - 'A'), 0);
  if(c >= 'a' && c <= 'z')
    return ePoint2(eFont::GlyphWidth * (c - 'a'), eFont::GlyphHeight);
  const char* found = c ? std::strchr(OtherGlyphs, c) : nullptr;
  const int index = found ? int(found - OtherGlyphs) : SpaceGlyph;
  return ePoint2(eFont::GlyphWidth * index, 2 * eFont::GlyphHeight);
}

// Characters the sheet has no cell for, drawn from part of a kin glyph: the full stop
// and the comma are the lower halves of the colon and the semicolon, the underscore is
// the hyphen lowered. File names in messages need them.
const struct
{
  char c;
  char kin;
  int firstRow;
  int drop;
} DerivedGlyphs[] = { { '.', ':', 8, 0 }, { ',', ';', 8, 0 }, { '_', '-', 0, 5 } };

} // namespace

eFont::eFont() : sheet(SheetWidth, SheetHeight)
{
  ReadPNG("res/font_monospace_14.png", sheet.data, SheetWidth, SheetHeight, 1, &fault);
}

int eFont::DrawChar(eBuffer<eRGBA>& frame, const ePoint2& at, char c, const eRGBA& colour) const
{
  char source = c;
  int firstRow = 0, drop = 0;
  for(const auto& derived : DerivedGlyphs)
  {
    if(derived.c == c)
    {
      source = derived.kin;
      firstRow = derived.firstRow;
      drop = derived.drop;
    }
  }
  const ePoint2 cell = GlyphCell(source);
  for(int y = firstRow; y < GlyphHeight - drop; ++y)
  {
    for(int x = 0; x < GlyphWidth; ++x)
    {
      const uint8_t coverage = sheet.At(cell.x + x, cell.y + y);
      if(coverage && frame.Inside(at.x + x, at.y + y + drop))
        Blend(frame.At(at.x + x, at.y + y + drop), colour, coverage);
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
  int lines = 1, column = 0, columns = 0;
  for(const char* c = text; c && *c; ++c)
  {
    if(*c == '\n')
    {
      ++lines;
      column = 0;
    }
    else
      columns = std::max(columns, ++column);
  }
  return eRect(at, ePoint2(at.x + GlyphWidth * columns, at.y + GlyphHeight * lines));
}

} // namespace xUi
