#ifndef VARNOK_UI_PIECE_COLOUR_H
#define VARNOK_UI_PIECE_COLOUR_H

namespace xUi
{

// Pieces on the board are indices into "KQRNBPkqrnbp": White's six, then Black's
// six in the same order; anything else (-1 for an empty cell) is no piece.
enum { PiecesPerColour = 6 };
enum ePieceColour { PieceNone, PieceWhite, PieceBlack };

inline ePieceColour PieceColour(int piece)
{
  if(piece < 0 || piece >= 2 * PiecesPerColour)
    return PieceNone;
  return piece < PiecesPerColour ? PieceWhite : PieceBlack;
}

} // namespace xUi

#endif
