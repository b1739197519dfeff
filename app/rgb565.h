#ifndef VARNOK_APP_RGB565_H
#define VARNOK_APP_RGB565_H

#include <cstdint>
#include <cstring>

#include "ui/buffer.h"
#include "ui/rgba.h"

// The display's 16-bit pixel: red in bits 15-11, green in 10-5, blue in 4-0; alpha is dropped.
inline uint16_t ToRGB565(const eRGBA& p)
{
  return uint16_t(((p.r & 0xF8) << 8) | ((p.g & 0xFC) << 3) | (p.b >> 3));
}

// Converts the whole frame into 16-bit rows that lie `pitch` bytes apart, each
// frame pixel becoming a square of scale x scale display pixels.
inline void ConvertToRGB565(const eBuffer<eRGBA>& frame, void* pixels, int pitch, int scale = 1)
{
  for(int y = 0; y < frame.height; ++y)
  {
    uint16_t* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(pixels) + y * scale * pitch);
    for(int x = 0; x < frame.width; ++x)
    {
      const uint16_t value = ToRGB565(frame.At(x, y));
      for(int i = 0; i < scale; ++i)
        row[x * scale + i] = value;
    }
    for(int copy = 1; copy < scale; ++copy)
      std::memcpy(static_cast<uint8_t*>(pixels) + (y * scale + copy) * pitch, row, size_t(frame.width) * scale * 2);
  }
}

#endif
