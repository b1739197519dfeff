/*
 * Rectangle arithmetic with exclusive right and bottom edges, so widths are plain differences and
 * neighbours sharing an edge do not intersect. Emptiness is judged from the corners, which lets
 * Intersection return crossed corners for separate rectangles.
 */
#ifndef VARNOK_UI_RECT_H
#define VARNOK_UI_RECT_H

#include <algorithm>

#include "ui/point2.h"

// A rectangle of frame pixels, bottom-right exclusive; empty when it holds no pixel.
struct eRect
{
  eRect() {}
  eRect(const ePoint2& _topLeft, const ePoint2& _bottomRight) : topLeft(_topLeft), bottomRight(_bottomRight) {}
  bool Empty() const { return bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y; }
  bool operator==(const eRect& r) const { return topLeft == r.topLeft && bottomRight == r.bottomRight; }
  eRect Intersection(const eRect& r) const
  {
    // Spans 0..10 and 20..30 give 20..10, which Empty() recognises; Width() would be -10 there.
    return eRect(ePoint2(std::max(topLeft.x, r.topLeft.x), std::max(topLeft.y, r.topLeft.y)),
                 ePoint2(std::min(bottomRight.x, r.bottomRight.x), std::min(bottomRight.y, r.bottomRight.y)));
  }
  bool Intersects(const eRect& r) const { return !Intersection(r).Empty(); }
  // The smallest rectangle holding both; an empty one adds nothing.
  eRect Union(const eRect& r) const
  {
    // Without this a default rectangle would stretch the result to the origin.
    if(Empty())
      return r;
    if(r.Empty())
      return *this;
    return eRect(ePoint2(std::min(topLeft.x, r.topLeft.x), std::min(topLeft.y, r.topLeft.y)),
                 ePoint2(std::max(bottomRight.x, r.bottomRight.x), std::max(bottomRight.y, r.bottomRight.y)));
  }
  int32_t Width() const { return bottomRight.x - topLeft.x; }
  int32_t Height() const { return bottomRight.y - topLeft.y; }

  ePoint2 topLeft;
  ePoint2 bottomRight;
};

#endif
