// Static exchange evaluation: the material outcome of the captures on one square when
// both sides always recapture with their cheapest piece and may stop at any time.

#include <algorithm>

#include "engine/core/position.h"

int Position::see(Move m) const { return see(move_from(m), move_to(m)); }

// Captures of equal or bigger pieces, and king moves, cannot lose material.
int Position::see_sign(Move m) const {
  const Square from = move_from(m), to = move_to(m);
  if (PieceValueMidgame[piece_on(to)] >= PieceValueMidgame[piece_on(from)])
    return 1;
  return see(from, to);
}

int Position::see(Square from, Square to) const {
  const Piece piece = piece_on(from);
  Piece captured = piece_on(to);

  // A king's capture is taken as safe.
  if (type_of_piece(piece) == King)
    return seeValues[captured];

  const Color them = opposite_color(color_of_piece(piece));
  Bitboard occupied = occupied_squares();

  if (to == ep_square() && type_of_piece(piece) == Pawn) {
    const Square capturedSquare = to - pawn_push(side_to_move());
    captured = piece_on(capturedSquare);
    clear_bit(&occupied, capturedSquare);
  }

  // Pieces behind the first capturer already count.
  clear_bit(&occupied, from);
  Bitboard attackers = attackers_to(to, occupied) & occupied;

  if (!(attackers & pieces_of_color(them)))
    return seeValues[captured];

  // One entry per capture, at most one per piece, plus the refused king capture.
  int gain[34];
  int n = 1;
  gain[0] = seeValues[captured];
  int lastCapturer = seeValues[piece];
  Color side = them;

  do {
    PieceType pt = Pawn;
    while (!(attackers & pieces(pt, side)))
      pt++;
    clear_bit(&occupied, first_1(attackers & pieces(pt, side)));

    // X-ray sliders join once the piece in front of them has captured.
    attackers |= (rook_attacks_bb(to, occupied) & pieces(Rook, Queen)) |
                 (bishop_attacks_bb(to, occupied) & pieces(Bishop, Queen));
    attackers &= occupied;

    gain[n] = lastCapturer - gain[n - 1];
    lastCapturer = seeValues[pt];
    n++;
    side = opposite_color(side);

    // The king may not capture into a square the opponent still attacks.
    if (pt == King) {
      if (attackers & pieces_of_color(side))
        gain[n++] = 10 * QueenValueMidgame;
      break;
    }
  } while (attackers & pieces_of_color(side));

  while (--n)
    gain[n - 1] = std::min(gain[n - 1], -gain[n]);
  return gain[0];
}
