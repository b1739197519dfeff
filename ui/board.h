#ifndef VARNOK_UI_BOARD_H
#define VARNOK_UI_BOARD_H

#include <cstdint>
#include <string>

#include "ui/dialog.h"

namespace xUi
{

// The chessboard in the left 240x240 pixels: 26x26 cells with file letters and
// rank digits around them, piece sprites, a blinking cursor, one marked cell and
// the marks the game sets on any cells (picked piece, its targets, last move, hint,
// refused move). Cells are named by two characters, file letter then rank digit
// ("e2"); the empty name means no cell. The board knows no chess rules.
class eBoard : public eDialog
{
public:
  enum eCellView { CellPlain = 0, CellMarked = 1, CellBlink = 2 };
  enum { CellSize = 26 };
  // Bits of `marks`; a cell may carry several.
  enum eMark
  {
    MarkPicked = 1,
    MarkTarget = 2,
    MarkLastMove = 4,
    MarkHintFrom = 8,
    MarkHintTo = 16,
    MarkRefused = 32,
    MarkCheck = 64
  };
  // The picked piece and its targets in blue, the last move tinted amber, a refused
  // move flashed red, a king in check tinted crimson, the hint in violet: apart from
  // the cursor's yellow and green.
  // Tints are blended at their own alpha.
  static inline const eRGBA PickedColour{ 40, 90, 220, 255 };
  static inline const eRGBA LastMoveTint{ 235, 150, 40, 110 };
  static inline const eRGBA RefusedTint{ 220, 30, 30, 170 };
  static inline const eRGBA CheckTint{ 200, 0, 90, 150 };
  static inline const eRGBA HintColour{ 160, 50, 210, 255 };
  enum { TargetAlpha = 190, HintAlpha = 200 };

  eBoard();
  ~eBoard() override;
  void Paint(eBuffer<eRGBA>& frame) override;
  // Moves the cursor on u, d, l, r (consumed even without a cursor).
  bool Command(char c) override;
  // Blinks the cursor when its phase is over.
  bool Update() override;
  bool Valid() const override;
  eRect Bounds() const override;
  // A blink damages only the cursor's cell.
  void Damage(std::vector<eRect>& areas) const override;
  // Paints the labels, the cells in the area and the hint.
  void PaintArea(eBuffer<eRGBA>& frame, const eRect& area) override;
  void Settle() override;
  // The cursor's other phase.
  void Blink();

  // Sets the squares from the piece-placement field of a FEN text.
  void Position(const char* placement);
  void Cursor(const char* cell);
  void Selected(const char* cell);
  // The frame pixels of a cell, as the board is shown; empty for no cell.
  eRect CellRect(const char* cell) const;
  // The cell under a frame pixel, seen as the board is shown; empty off the cells.
  std::string CellAt(const ePoint2& pixel) const;
  // Index into "KQRNBPkqrnbp" of the piece on the cell, -1 when empty;
  // a null cell means the selected one.
  signed char Piece(const char* cell) const;
  // The mark goes to exactly the cells named in `cells`, pairs of a file letter and
  // a rank digit anywhere in the text ("e2e4", "e3 e4"); the empty text clears it.
  void Mark(eMark mark, const char* cells);
  bool Marked(const char* cell, eMark mark) const;
  // A tint with non-zero alpha is blended over the cell picture, under the piece.
  void DrawCell(eBuffer<eRGBA>& frame, const ePoint2& at, bool dark, eCellView view, signed char piece,
                const eRGBA& tint = eRGBA()) const;

  eBuffer<eRGBA> pieceSheet;
  eBuffer<eRGBA> cellSheet;
  eBuffer<signed char> squares; // row 0 is rank 8, column 0 file a
  eBuffer<uint8_t> marks;       // eMark bits, laid out as squares
  char cursor[3];
  char selected[3];
  bool blinkOn;
  bool blinked; // since the last Settle, and nothing else changed
  bool flipped; // shown from Black's side: rank 1 at the top, file h at the left
  // The player's choices: without them the target marks stay set but are not drawn, and
  // the margins are left empty.
  bool showTargets = true;
  bool showCoordinates = true;
  int32_t blinkTime;
  // Why a sprite sheet could not be read; empty when both were.
  std::string fault;

private:
  void PaintWithin(eBuffer<eRGBA>& frame, const eRect& area) const;
  ePoint2 CellCentre(int column, int row) const;
  void DrawMarks(eBuffer<eRGBA>& frame, const ePoint2& at, uint8_t mark, bool occupied) const;
  void DrawHintStroke(eBuffer<eRGBA>& frame) const;
};

} // namespace xUi

#endif
