#ifndef VARNOK_UI_POINT2_H
#define VARNOK_UI_POINT2_H

#include <cstdint>

// A point or a size in frame pixels; x grows to the right, y downwards.
struct ePoint2
{
  ePoint2() : x(0), y(0) {}
  ePoint2(int32_t _x, int32_t _y) : x(_x), y(_y) {}
  bool operator==(const ePoint2& p) const { return x == p.x && y == p.y; }
  bool operator!=(const ePoint2& p) const { return !(*this == p); }
  int32_t x;
  int32_t y;
};

#endif
