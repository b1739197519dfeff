/*
 * Holds an RGBA image read once from a resource and copies the part of it that overlaps the frame,
 * without blending.
 */
#include "ui/picture.h"

#include <algorithm>

#include "ui/png_reader.h"

namespace xUi
{

ePicture::ePicture(const ePoint2& size) : image(size.x, size.y) {}

ePicture::~ePicture() {}

void ePicture::Paint(eBuffer<eRGBA>& frame)
{
  valid = true;
  // The limits are in image coordinates: a picture at x = -20 starts with its column 20, and one
  // wholly outside gives an empty range.
  const int x0 = std::max(0, -topLeft.x), x1 = std::min(image.width, frame.width - topLeft.x);
  const int y0 = std::max(0, -topLeft.y), y1 = std::min(image.height, frame.height - topLeft.y);
  for(int y = y0; y < y1; ++y)
    for(int x = x0; x < x1; ++x)
      frame.At(topLeft.x + x, topLeft.y + y) = image.At(x, y);
}

eRect ePicture::Bounds() const
{
  return eRect(topLeft, ePoint2(topLeft.x + image.width, topLeft.y + image.height));
}

ePicture* Picture(const char* name, const ePoint2& size)
{
  ePicture* picture = new ePicture(size);
  ReadPNG(name, picture->image.data, size.x, size.y, 4, &picture->fault);
  picture->Create();
  return picture;
}

} // namespace xUi
