#ifndef VARNOK_UI_PIECE_SELECTOR_H
#define VARNOK_UI_PIECE_SELECTOR_H

#include "ui/dialog.h"

namespace xUi
{

class eBoard;

// Promotion choice over the dimmed screen: queen, rook, knight, bishop. Sets
// `text` to "q", "r", "n" or "b" on a, to "-" on b; the owner acts on it.
class ePieceSelector : public eDialog
{
public:
  ePieceSelector(bool black, eBoard* board);
  ~ePieceSelector() override;
  void Paint(eBuffer<eRGBA>& frame) override;
  bool Valid() const override;
  // The whole frame, which it dims.
  eRect Bounds() const override;
  // The board's blink damages the chosen cell, which blinks in step with it.
  void Damage(std::vector<eRect>& areas) const override;
  void Settle() override;
  // Consumes every character: l/r move the choice (no wrap), a confirms, b cancels.
  bool Command(char c) override;
  // The choice (1 to 4) whose cell holds the frame pixel, 0 for none.
  int ChoiceAt(const ePoint2& pixel) const;

  bool black;
  eBoard* boardView; // not owned; lends its cell drawing and blink phase
  signed char choice; // 1 queen, 2 rook, 3 knight, 4 bishop

private:
  eRect ChoiceRect() const;
  bool BlinkChanged() const;

  bool settledBlinkOn; // the board's blink phase at the last Settle
};

ePieceSelector* PieceSelector(bool black, eBoard* board);

} // namespace xUi

#endif
