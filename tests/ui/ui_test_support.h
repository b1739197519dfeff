#ifndef VARNOK_TESTS_UI_UI_TEST_SUPPORT_H
#define VARNOK_TESTS_UI_UI_TEST_SUPPORT_H

#include <ostream>

#include "ui/buffer.h"
#include "ui/rgba.h"

inline void PrintTo(const eRGBA& c, std::ostream* os)
{
  *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// True when every pixel of the w x h block at (x, y) equals the colour.
inline bool BlockIs(const eBuffer<eRGBA>& frame, int x, int y, int w, int h, const eRGBA& colour)
{
  for(int j = y; j < y + h; ++j)
    for(int i = x; i < x + w; ++i)
      if(frame.At(i, j) != colour)
        return false;
  return true;
}

template<class T> void FillBlock(eBuffer<T>& buffer, int x, int y, int w, int h, const T& value)
{
  for(int j = y; j < y + h; ++j)
    for(int i = x; i < x + w; ++i)
      buffer.At(i, j) = value;
}

#endif
