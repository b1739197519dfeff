#ifndef VARNOK_APP_RGB565_H
#define VARNOK_APP_RGB565_H

#include <cstdint>
#include <cstring>

#include "ui/buffer.h"
#include "ui/rect.h"
#include "ui/rgba.h"

// The display's 16-bit pixel: red in bits 15-11, green in 10-5, blue in 4-0; alpha is dropped.
inline uint16_t ToRGB565(const eRGBA& p)
{
  return uint16_t(((p.r & 0xF8) << 8) | ((p.g & 0xFC) << 3) | (p.b >> 3));
}

// Converts an area of the frame (inside it) into the same area of a display whose 16-bit
// rows lie `pitch` bytes apart, each frame pixel becoming a square of scale x scale display
// pixels; the rest of the display is left as it is.
inline void ConvertToRGB565(const eBuffer<eRGBA>& frame, const eRect& area, void* pixels, int pitch, int scale = 1)
{
  uint8_t* const display = static_cast<uint8_t*>(pixels);
  const size_t rowBytes = size_t(area.Width()) * scale * 2;
  for(int y = area.topLeft.y; y < area.bottomRight.y; ++y)
  {
    uint8_t* const first = display + size_t(y) * scale * pitch + size_t(area.topLeft.x) * scale * 2;
    uint16_t* row = reinterpret_cast<uint16_t*>(first);
    for(int x = 0; x < area.Width(); ++x)
    {
      const uint16_t value = ToRGB565(frame.At(area.topLeft.x + x, y));
      for(int i = 0; i < scale; ++i)
        row[x * scale + i] = value;
    }
    for(int copy = 1; copy < scale; ++copy)
      std::memcpy(first + copy * pitch, first, rowBytes);
  }
}

// The whole frame.
inline void ConvertToRGB565(const eBuffer<eRGBA>& frame, void* pixels, int pitch, int scale = 1)
{
  ConvertToRGB565(frame, eRect(ePoint2(0, 0), ePoint2(frame.width, frame.height)), pixels, pitch, scale);
}

#endif
