/*
 * Rasterises simple shapes by testing the pixels of a bounding square or box and blending those
 * that belong. Put does the clipping for all of them, so shapes may lie partly or wholly outside
 * the frame.
 */
#include "ui/shapes.h"

#include <algorithm>

namespace xUi
{

namespace
{

void Put(eBuffer<eRGBA>& frame, int x, int y, const eRGBA& colour, uint8_t alpha)
{
  if(frame.Inside(x, y))
    Blend(frame.At(x, y), colour, alpha);
}

} // namespace

void DrawRing(eBuffer<eRGBA>& frame, const ePoint2& at, int size, int inset, int width, const eRGBA& colour,
              uint8_t alpha)
{
  const int first = inset, last = size - 1 - inset;
  for(int y = first; y <= last; ++y)
    for(int x = first; x <= last; ++x)
    {
      // Distance to the nearest side of the inset square. With size 24, inset 2 and width 2,
      // columns 2, 3, 20 and 21 form the upright sides.
      const int edge = std::min(std::min(x - first, last - x), std::min(y - first, last - y));
      if(edge < width)
        Put(frame, at.x + x, at.y + y, colour, alpha);
    }
}

void DrawDisc(eBuffer<eRGBA>& frame, const ePoint2& centre, int radius, const eRGBA& colour, uint8_t alpha)
{
  for(int y = -radius; y <= radius; ++y)
    for(int x = -radius; x <= radius; ++x)
      if(x * x + y * y <= radius * radius)
        Put(frame, centre.x + x, centre.y + y, colour, alpha);
}

void DrawCorners(eBuffer<eRGBA>& frame, const ePoint2& at, int size, int leg, const eRGBA& colour, uint8_t alpha)
{
  // A leg of 3 gives rows of 3, 2 and 1 pixels. If twice the leg exceeds the size, the triangles
  // overlap and shared pixels are blended twice.
  for(int y = 0; y < leg; ++y)
    for(int x = 0; x + y < leg; ++x)
    {
      Put(frame, at.x + x, at.y + y, colour, alpha);
      Put(frame, at.x + size - 1 - x, at.y + y, colour, alpha);
      Put(frame, at.x + x, at.y + size - 1 - y, colour, alpha);
      Put(frame, at.x + size - 1 - x, at.y + size - 1 - y, colour, alpha);
    }
}

void DrawStroke(eBuffer<eRGBA>& frame, const ePoint2& a, const ePoint2& b, int halfWidth, const eRGBA& colour,
                uint8_t alpha)
{
  // Every pixel whose centre lies within halfWidth of the segment, found by projection.
  const long dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  const long limit2 = long(halfWidth) * halfWidth;
  for(int y = std::min(a.y, b.y) - halfWidth; y <= std::max(a.y, b.y) + halfWidth; ++y)
    for(int x = std::min(a.x, b.x) - halfWidth; x <= std::max(a.x, b.x) + halfWidth; ++x)
    {
      const long px = x - a.x, py = y - a.y;
      // The nearest point of the segment, 0 at a and 1 at b; clamping rounds the ends. When a
      // equals b the length is 0, so t stays 0 and no division happens.
      const double t = length2 ? std::clamp(double(px * dx + py * dy) / double(length2), 0.0, 1.0) : 0.0;
      const double ex = px - t * double(dx), ey = py - t * double(dy);
      // The extra 0.25 lets halfWidth 0 reach half a pixel from the line; without it only pixels
      // exactly on a slanted line would be drawn.
      if(ex * ex + ey * ey <= double(limit2) + 0.25)
        Put(frame, x, y, colour, alpha);
    }
}

} // namespace xUi
