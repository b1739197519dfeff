#ifndef VARNOK_UI_SHAPES_H
#define VARNOK_UI_SHAPES_H

#include "ui/buffer.h"
#include "ui/point2.h"
#include "ui/rgba.h"

namespace xUi
{

// Translucent shapes blended onto the frame with the one blending rule; pixels
// outside the frame are skipped. Corners are top-left, sizes in pixels.

// A square frame of the given line width, `inset` pixels inside the square at..at+size.
void DrawRing(eBuffer<eRGBA>& frame, const ePoint2& at, int size, int inset, int width, const eRGBA& colour,
              uint8_t alpha);
// A filled disc around centre.
void DrawDisc(eBuffer<eRGBA>& frame, const ePoint2& centre, int radius, const eRGBA& colour, uint8_t alpha);
// Four right triangles with legs of `leg` pixels in the corners of the square at..at+size.
void DrawCorners(eBuffer<eRGBA>& frame, const ePoint2& at, int size, int leg, const eRGBA& colour, uint8_t alpha);
// A straight stroke from a to b, 2 * halfWidth + 1 pixels wide.
void DrawStroke(eBuffer<eRGBA>& frame, const ePoint2& a, const ePoint2& b, int halfWidth, const eRGBA& colour,
                uint8_t alpha);

} // namespace xUi

#endif
