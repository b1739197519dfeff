#ifndef VARNOK_UI_PICTURE_H
#define VARNOK_UI_PICTURE_H

#include <string>

#include "ui/dialog.h"

namespace xUi
{

// A picture copied unchanged into the frame with its top-left corner at `topLeft`.
class ePicture : public eDialog
{
public:
  explicit ePicture(const ePoint2& size);
  ~ePicture() override;
  void Paint(eBuffer<eRGBA>& frame) override;
  eRect Bounds() const override;

  eBuffer<eRGBA> image;
  // Why the picture could not be read; empty when it was.
  std::string fault;
};

// A new picture of the given size filled from an RGBA PNG resource; a missing or
// mismatched file leaves it transparent black and says why in `fault`.
ePicture* Picture(const char* name, const ePoint2& size);

} // namespace xUi

#endif
