#ifndef VARNOK_UI_FONT_H
#define VARNOK_UI_FONT_H

#include <string>

#include "ui/buffer.h"
#include "ui/point2.h"
#include "ui/rect.h"
#include "ui/rgba.h"

namespace xUi
{

// Fixed-width anti-aliased bitmap font of 8x16 glyphs; each glyph pixel is the
// opacity at which the text colour is blended onto the frame.
class eFont
{
public:
  enum { GlyphWidth = 8, GlyphHeight = 16 };

  eFont();
  // Returns the advance, always GlyphWidth.
  int DrawChar(eBuffer<eRGBA>& frame, const ePoint2& at, char c, const eRGBA& colour) const;
  // A line feed starts a new line GlyphHeight pixels lower at at.x.
  void DrawText(eBuffer<eRGBA>& frame, const ePoint2& at, const char* text, const eRGBA& colour) const;
  // The pixels DrawText may change.
  static eRect TextBounds(const ePoint2& at, const char* text);

  eBuffer<uint8_t> sheet;
  // Why the glyph sheet could not be read; empty when it was.
  std::string fault;
};

} // namespace xUi

#endif
