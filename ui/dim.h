#ifndef VARNOK_UI_DIM_H
#define VARNOK_UI_DIM_H

#include <algorithm>

#include "ui/buffer.h"
#include "ui/point2.h"
#include "ui/rgba.h"

namespace xUi
{

// Darkens a rectangle (bottom-right exclusive) as the backdrop of the menu and
// the piece selector: black blended at opacity 192.
inline void Dim(eBuffer<eRGBA>& frame, const ePoint2& topLeft, const ePoint2& bottomRight)
{
  const eRGBA black(0, 0, 0, 255);
  const int x0 = std::max(topLeft.x, 0), x1 = std::min(bottomRight.x, frame.width);
  const int y0 = std::max(topLeft.y, 0), y1 = std::min(bottomRight.y, frame.height);
  for(int y = y0; y < y1; ++y)
    for(int x = x0; x < x1; ++x)
      Blend(frame.At(x, y), black, 192);
}

} // namespace xUi

#endif
