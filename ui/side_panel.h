#ifndef VARNOK_UI_SIDE_PANEL_H
#define VARNOK_UI_SIDE_PANEL_H

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace xUi
{

// The strip right of the board between the two status lines: its caption (the
// player's side and level, two lines), a rule, then the game's moves one ply a line
// ("12 Nf3", "   Nc6"), scrolled so that the latest fit, and an optional footer line.
class eSidePanel : public eDialog
{
public:
  enum { Left = 240, Top = 16, Right = 320, Bottom = 224, MovesTop = Top + 36 };

  eSidePanel();
  ~eSidePanel() override;
  void Create() override;
  void Paint(eBuffer<eRGBA>& frame) override;

  // The moves of the game from its first, in short algebraic notation.
  void Moves(const std::vector<std::string>& san);
  void Footer(const std::string& caption);
  // The move lines on show, top to bottom.
  std::vector<std::string> VisibleMoveLines() const;

  std::vector<std::string> moves;
  std::string footer;
};

eSidePanel* SidePanel();

} // namespace xUi

#endif
