#ifndef VARNOK_UI_SIDE_PANEL_H
#define VARNOK_UI_SIDE_PANEL_H

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace xUi
{

// The strip right of the board between the two status lines: its caption (the
// player's side and level, two lines), a rule, then the game's moves one ply a line
// ("12 Nf3", "   Nc6"; one too long for the strip takes two), scrolled so that the current one shows (the latest unless one is
// chosen) and highlighted, and an optional footer of a few lines or a progress bar.
class eSidePanel : public eDialog
{
public:
  enum { Left = 240, Top = 16, Right = 320, Bottom = 224, MovesTop = Top + 36 };

  eSidePanel();
  ~eSidePanel() override;
  void Create() override;
  void Paint(eBuffer<eRGBA>& frame) override;

  // The moves of the game from its first, in short algebraic notation; `firstPly` numbers
  // them for a game set up from a position: the plies before its first move (odd when Black begins).
  void Moves(const std::vector<std::string>& san, size_t firstPly = 0);
  // The ply to show and highlight, counted from 0; -1 for the latest.
  void Current(int ply);
  // Broken into lines that fit the strip.
  void Footer(const std::string& caption);
  // A bar filled to the percentage in the footer's place; -1 for none.
  void Progress(int percent);
  // The move lines on show, top to bottom, and the ply of the top one.
  std::vector<std::string> VisibleMoveLines() const;
  size_t FirstVisiblePly() const;

  std::vector<std::string> moves;
  size_t firstPly = 0;
  int current;
  std::string footer;
  int progress;

private:
  struct eMoveLine
  {
    size_t ply;
    std::string text;
  };
  std::vector<eMoveLine> MoveLines() const;
  size_t FirstVisibleLine(const std::vector<eMoveLine>& lines) const;
  // Where the footer's lines (or the bar) begin.
  int FooterTop() const;
  size_t Room() const;
  void PaintProgress(eBuffer<eRGBA>& frame) const;
};

eSidePanel* SidePanel();

} // namespace xUi

#endif
