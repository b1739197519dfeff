// Attack queries, pins, check detection and the cheap legality tests of pseudo-legal moves.

#include "engine/core/position.h"

Bitboard Position::attackers_to(Square s, Bitboard occupied) const {
  return (pieces(Pawn, White) & StepAttackBB[BlackPawn][s]) | (pieces(Pawn, Black) & StepAttackBB[WhitePawn][s]) |
         (pieces(Knight) & StepAttackBB[WhiteKnight][s]) | (pieces(King) & StepAttackBB[WhiteKing][s]) |
         (pieces(Rook, Queen) & rook_attacks_bb(s, occupied)) |
         (pieces(Bishop, Queen) & bishop_attacks_bb(s, occupied));
}

Bitboard Position::attacks_from(Piece p, Square s) const {
  switch (type_of_piece(p)) {
    case Bishop: return bishop_attacks_bb(s, occupied_squares());
    case Rook: return rook_attacks_bb(s, occupied_squares());
    case Queen: return queen_attacks_bb(s, occupied_squares());
    default: return p < PieceNone ? StepAttackBB[p][s] : 0;
  }
}

bool Position::move_attacks_square(Move m, Square s) const {
  const Square from = move_from(m), to = move_to(m);
  const Piece p = piece_on(from);
  if (bit_is_set(attacks_from(p, to), s))
    return true;

  // A slider behind the origin may see s once the piece has left.
  const Color us = color_of_piece(p);
  Bitboard occupied = occupied_squares();
  clear_bit(&occupied, from);
  set_bit(&occupied, to);
  Bitboard afterMove = (rook_attacks_bb(s, occupied) & pieces(Rook, Queen, us)) |
                       (bishop_attacks_bb(s, occupied) & pieces(Bishop, Queen, us));
  Bitboard beforeMove = (rook_attacks_bb(s, occupied_squares()) & pieces(Rook, Queen, us)) |
                        (bishop_attacks_bb(s, occupied_squares()) & pieces(Bishop, Queen, us));
  return afterMove & ~beforeMove;
}

// Pieces of blockerColor that stand alone between the king of kingColor and an enemy
// slider aiming at it: pinned pieces when the blockers are the king's own, discovered
// check candidates when they belong to the slider's side.
Bitboard Position::hidden_checkers(Color kingColor, Color blockerColor) const {
  const Square k = king_square(kingColor);
  const Color sliderColor = opposite_color(kingColor);
  Bitboard sliders = (pieces(Rook, Queen, sliderColor) & RookPseudoAttacks[k]) |
                     (pieces(Bishop, Queen, sliderColor) & BishopPseudoAttacks[k]);
  Bitboard result = 0;
  while (sliders) {
    Bitboard between = BetweenBB[pop_1st_bit(&sliders)][k] & occupied_squares();
    if (between && !(between & (between - 1)) && (between & pieces_of_color(blockerColor)))
      result |= between;
  }
  return result;
}

Bitboard Position::pinned_pieces(Color c) const { return hidden_checkers(c, c); }

Bitboard Position::discovered_check_candidates(Color c) const { return hidden_checkers(opposite_color(c), c); }

void CheckInfo::check(const Position& pos) {
  const Color them = opposite_color(pos.side_to_move());
  enemyKing = pos.king_square(them);
  discoverers = pos.discovered_check_candidates(pos.side_to_move());
  checkSquares[PieceTypeNone] = 0;
  checkSquares[Pawn] = StepAttackBB[piece_of_color_and_type(them, Pawn)][enemyKing];
  checkSquares[Knight] = StepAttackBB[WhiteKnight][enemyKing];
  checkSquares[Bishop] = bishop_attacks_bb(enemyKing, pos.occupied_squares());
  checkSquares[Rook] = rook_attacks_bb(enemyKing, pos.occupied_squares());
  checkSquares[Queen] = checkSquares[Bishop] | checkSquares[Rook];
  checkSquares[King] = 0;
  checkSquares[7] = 0;
}

bool Position::move_is_check(Move m) const {
  CheckInfo ci;
  ci.check(*this);
  return move_is_check(m, ci);
}

bool Position::move_is_check(Move m, const CheckInfo& ci) const {
  const Square from = move_from(m), to = move_to(m);
  const PieceType pt = type_of_piece_on(from);

  if (bit_is_set(ci.checkSquares[pt], to))
    return true;

  // A slider leaving the line still sees the king along its own line; pawns and
  // kings uncover the check only by leaving the line.
  if (ci.discoverers && bit_is_set(ci.discoverers, from) &&
      ((pt != Pawn && pt != King) || DirectionTable[from][ci.enemyKing] != DirectionTable[to][ci.enemyKing]))
    return true;

  if (!move_is_special(m))
    return false;

  const Color us = side_to_move();
  Bitboard occupied = occupied_squares();

  if (move_is_promotion(m)) {
    clear_bit(&occupied, from);
    switch (move_promotion(m)) {
      case Knight: return bit_is_set(StepAttackBB[WhiteKnight][to], ci.enemyKing);
      case Bishop: return bit_is_set(bishop_attacks_bb(to, occupied), ci.enemyKing);
      case Rook: return bit_is_set(rook_attacks_bb(to, occupied), ci.enemyKing);
      case Queen: return bit_is_set(queen_attacks_bb(to, occupied), ci.enemyKing);
      default: return false;
    }
  }

  if (move_is_ep(m)) {
    const Square captured = make_square(square_file(to), square_rank(from));
    clear_bit(&occupied, from);
    clear_bit(&occupied, captured);
    set_bit(&occupied, to);
    return (rook_attacks_bb(ci.enemyKing, occupied) & pieces(Rook, Queen, us)) ||
           (bishop_attacks_bb(ci.enemyKing, occupied) & pieces(Bishop, Queen, us));
  }

  // Castling: only the rook can give check.
  const Square kingTo = castle_king_to(from, to), rookTo = castle_rook_to(from, to);
  clear_bit(&occupied, from);
  clear_bit(&occupied, to);
  set_bit(&occupied, kingTo);
  set_bit(&occupied, rookTo);
  return bit_is_set(rook_attacks_bb(rookTo, occupied), ci.enemyKing);
}

void Position::find_checkers() {
  const Color us = side_to_move();
  // A text position may lack a king; it then has nothing to be checked.
  state->checkers = piece_count(us, King) ? attackers_to(king_square(us)) & pieces_of_color(opposite_color(us)) : 0;
}

bool Position::pl_move_is_legal(Move m, Bitboard pinned) const {
  if (move_is_castle(m))
    return true;

  const Color us = side_to_move(), them = opposite_color(us);
  const Square from = move_from(m), to = move_to(m), ksq = king_square(us);

  if (move_is_ep(m)) {
    const Square captured = make_square(square_file(to), square_rank(from));
    Bitboard occupied = occupied_squares();
    clear_bit(&occupied, from);
    clear_bit(&occupied, captured);
    set_bit(&occupied, to);
    return !(rook_attacks_bb(ksq, occupied) & pieces(Rook, Queen, them)) &&
           !(bishop_attacks_bb(ksq, occupied) & pieces(Bishop, Queen, them));
  }

  if (from == ksq)
    return !(attackers_to(to) & pieces_of_color(them));

  // A pinned piece may only move along the line through its king.
  return !pinned || !bit_is_set(pinned, from) || DirectionTable[from][ksq] == DirectionTable[to][ksq];
}

bool Position::pl_move_is_evasion(Move m, Bitboard pinned) const {
  const Color us = side_to_move(), them = opposite_color(us);
  const Square from = move_from(m), to = move_to(m), ksq = king_square(us);

  if (from == ksq) {
    // Without the king on its square a checking slider also covers the squares behind it.
    Bitboard occupied = occupied_squares();
    clear_bit(&occupied, from);
    return !(attackers_to(to, occupied) & pieces_of_color(them));
  }

  const Bitboard checkerSet = checkers();
  if (checkerSet & (checkerSet - 1))
    return false;
  const Square checker = first_1(checkerSet);
  if (!bit_is_set(BetweenBB[checker][ksq] | SetMaskBB[checker], to))
    return false;
  return pl_move_is_legal(m, pinned);
}
