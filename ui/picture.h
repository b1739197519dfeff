#pragma once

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

  eBuffer<eRGBA> image;
};

// A new picture of the given size filled from an RGBA PNG resource; a missing or
// mismatched file leaves it transparent black.
ePicture* Picture(const char* name, const ePoint2& size);

} // namespace xUi
