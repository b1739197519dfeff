#pragma once

#include <cstdint>
#include <string>

#include "ui/dialog.h"

namespace xUi
{

// The chessboard in the left 240x240 pixels: 26x26 cells with file letters and
// rank digits around them, piece sprites, a blinking cursor and one marked cell.
// Cells are named by two characters, file letter then rank digit ("e2"); the
// empty name means no cell. The board knows no chess rules.
class eBoard : public eDialog
{
public:
  enum eCellView { CellPlain = 0, CellMarked = 1, CellBlink = 2 };
  enum { CellSize = 26 };

  eBoard();
  ~eBoard() override;
  void Paint(eBuffer<eRGBA>& frame) override;
  // Moves the cursor on u, d, l, r (consumed even without a cursor).
  bool Command(char c) override;
  bool Update() override;

  // Sets the squares from the piece-placement field of a FEN text.
  void Position(const char* placement);
  void Cursor(const char* cell);
  void Selected(const char* cell);
  // The cell under a frame pixel, seen as the board is shown; empty off the cells.
  std::string CellAt(const ePoint2& pixel) const;
  // Index into "KQRNBPkqrnbp" of the piece on the cell, -1 when empty;
  // a null cell means the selected one.
  signed char Piece(const char* cell) const;
  void DrawCell(eBuffer<eRGBA>& frame, const ePoint2& at, bool dark, eCellView view, signed char piece) const;

  eBuffer<eRGBA> pieceSheet;
  eBuffer<eRGBA> cellSheet;
  eBuffer<signed char> squares; // row 0 is rank 8, column 0 file a
  char cursor[3];
  char selected[3];
  bool blinkOn;
  bool flipped; // shown from Black's side: rank 1 at the top, file h at the left
  int32_t blinkTime;
  // Why a sprite sheet could not be read; empty when both were.
  std::string fault;
};

} // namespace xUi
