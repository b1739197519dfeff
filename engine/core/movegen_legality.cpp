// The legal-move list and the two legality tests of single moves.

#include "engine/core/movegen.h"

namespace {

MoveStack* generate_pseudo_legal(const Position& pos, MoveStack* mlist) {
  return pos.is_check() ? generate_evasions(pos, mlist) : generate_noncaptures(pos, generate_captures(pos, mlist));
}

}  // namespace

// Filters in place, with the pinned pieces found once for the whole list. For moves A B C D with B
// illegal, D is copied over B and the result is A D C, so the legal list may depart from
// generation order.
MoveStack* generate_moves(const Position& pos, MoveStack* mlist, bool pseudoLegal) {
  const Bitboard pinned = pos.pinned_pieces(pos.side_to_move());
  MoveStack* last = generate_pseudo_legal(pos, mlist);
  if (pseudoLegal)
    return last;

  // An illegal move is replaced by the last one, which is then tested in its place.
  for (MoveStack* cur = mlist; cur != last;)
    if (pos.pl_move_is_legal(cur->move, pinned))
      cur++;
    else
      cur->move = (--last)->move;
  return last;
}

// The match is on the whole encoding, so castling or en passant without its flag is not found and
// counts as illegal.
bool move_is_legal(const Position& pos, Move m) {
  MoveStack moves[MaxMovesPerPosition];
  MoveStack* last = generate_pseudo_legal(pos, moves);
  for (MoveStack* cur = moves; cur != last; cur++)
    if (cur->move == m)
      return pos.pl_move_is_legal(m, pos.pinned_pieces(pos.side_to_move()));
  return false;
}

bool move_is_legal(const Position& pos, Move m, Bitboard pinned) {
  if (move_is_castle(m) || move_is_ep(m))
    return move_is_legal(pos, m);

  const Color us = pos.side_to_move();
  const Square from = move_from(m), to = move_to(m);
  const Piece piece = pos.piece_on(from);

  // An empty square has no colour, so it never passes the first test.
  if (color_of_piece(piece) != us || pos.color_of_piece_on(to) == us)
    return false;

  if (type_of_piece(piece) != Pawn) {
    if (move_is_promotion(m) || !bit_is_set(pos.attacks_from(piece, from), to))
      return false;
  } else {
    // Measured forward for either side, so Black's e7 (52) to e5 (36) gives 16 just as White's e2
    // (12) to e4 (28) does.
    const int step = us == White ? to - from : from - to;
    const PieceType promotion = move_promotion(m);
    const bool toLastRank = relative_rank(us, to) == Rank8;
    // A promotion type must be present exactly when the pawn reaches its last rank, and must lie
    // between knight and queen.
    if (step <= 0 || toLastRank != (promotion != PieceTypeNone) ||
        (promotion != PieceTypeNone && (promotion < Knight || promotion > Queen)))
      return false;

    const Color them = opposite_color(us);
    bool shapeOk;
    switch (step) {
      case 7:
      // The file test rejects steps that wrap round the edge of the board: a4 (24) plus 7 is h4
      // (31), seven files away.
      case 9: shapeOk = pos.color_of_piece_on(to) == them && file_distance(from, to) == 1; break;
      case 8: shapeOk = pos.square_is_empty(to); break;
      case 16:
        shapeOk = relative_rank(us, from) == Rank2 && pos.square_is_empty(to) &&
                  pos.square_is_empty(from + pawn_push(us));
        break;
      default: shapeOk = false;
    }
    if (!shapeOk)
      return false;
  }

  return pos.is_check() ? pos.pl_move_is_evasion(m, pinned) : pos.pl_move_is_legal(m, pinned);
}
