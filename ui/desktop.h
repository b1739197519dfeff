#ifndef VARNOK_UI_DESKTOP_H
#define VARNOK_UI_DESKTOP_H

#include "ui/dialog.h"

namespace xUi
{

// The root dialog: owns the font and the 320x240 frame, routes command
// characters to `current` and repaints the whole frame when anything is invalid.
class eDesktop : public eDialog
{
public:
  enum { Width = 320, Height = 240 };

  eDesktop();
  ~eDesktop() override;
  bool Command(char c) override;
  // True when the frame was repainted in this call.
  bool Update() override;

  eDialog* current; // not owned through this pointer
  eBuffer<eRGBA> frame;
};

} // namespace xUi

#endif
