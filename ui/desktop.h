#ifndef VARNOK_UI_DESKTOP_H
#define VARNOK_UI_DESKTOP_H

#include <vector>

#include "ui/dialog.h"

namespace xUi
{

// The root dialog: owns the font and the 320x240 frame, routes command
// characters to `current` and repaints the areas of the frame that changed.
class eDesktop : public eDialog
{
public:
  enum { Width = 320, Height = 240 };

  eDesktop();
  ~eDesktop() override;
  bool Command(char c) override;
  // Updates the children, then Refresh; true when the frame was repainted in this call.
  bool Update() override;
  // Repaints the damaged areas, each as a repaint of the whole frame would paint it;
  // true when there was any.
  bool Refresh();

  eDialog* current; // not owned through this pointer
  eBuffer<eRGBA> frame;
  // The areas the last repaint changed, inside the frame and apart from one another.
  std::vector<eRect> repainted;

private:
  void RepaintArea(const eRect& area);

  // Where an area is painted whole before it is copied into the frame.
  eBuffer<eRGBA> scratch;
};

} // namespace xUi

#endif
