#ifndef VARNOK_UI_RGBA_H
#define VARNOK_UI_RGBA_H

#include <cstdint>

// One pixel, bytes in memory order red, green, blue, alpha (the layout of 8-bit RGBA PNG rows).
struct eRGBA
{
  eRGBA() : r(0), g(0), b(0), a(0) {}
  eRGBA(uint8_t _r, uint8_t _g, uint8_t _b, uint8_t _a) : r(_r), g(_g), b(_b), a(_a) {}
  bool operator==(const eRGBA& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  bool operator!=(const eRGBA& c) const { return !(*this == c); }
  uint8_t r;
  uint8_t g;
  uint8_t b;
  uint8_t a;
};

// The one blending rule of all drawing: colour c at opacity alpha over d.
// Both products are rounded down separately so the sum stays within a byte;
// the destination's alpha byte is kept.
inline void Blend(eRGBA& d, const eRGBA& c, uint8_t alpha)
{
  const unsigned keep = 255 - alpha;
  d.r = uint8_t(d.r * keep / 255 + c.r * alpha / 255);
  d.g = uint8_t(d.g * keep / 255 + c.g * alpha / 255);
  d.b = uint8_t(d.b * keep / 255 + c.b * alpha / 255);
}

#endif
