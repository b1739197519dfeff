#ifndef VARNOK_TESTS_EVAL_PREPARED_EVAL_INFO_H
#define VARNOK_TESTS_EVAL_PREPARED_EVAL_INFO_H

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/eval/eval_info.h"
#include "engine/eval/eval_tables.h"
#include "engine/eval/pawns.h"
#include "tests/eval/shared_eval_tables.h"

// The record as evaluate has it when its later terms run: the pawn entry and every piece's
// plain attacks on the full occupancy. Test positions avoid batteries, where the
// evaluation's x-ray attack sets would differ.
inline EvalInfo prepared_eval_info(const Position& pos) {
  EvalInfo ei;
  ei.pawnEntry = shared_eval_tables().PawnTable.get_pawn_info(pos);
  const Bitboard occupied = pos.occupied_squares();
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    const Piece p = pos.piece_on(s);
    if (p == PieceNone)
      continue;
    const PieceType pt = type_of_piece(p);
    const Bitboard b = pt == Bishop ? bishop_attacks_bb(s, occupied)
                       : pt == Rook ? rook_attacks_bb(s, occupied)
                       : pt == Queen ? queen_attacks_bb(s, occupied)
                                     : StepAttackBB[p][s];
    ei.pieceAttacks[color_of_piece(p)][pt] |= b;
    ei.pieceAttacks[color_of_piece(p)][0] |= b;
  }
  return ei;
}

// Only what the piece loop itself reads: king and pawn attacks and the king rings.
inline EvalInfo eval_info_before_pieces(const Position& pos) {
  EvalInfo ei;
  ei.pawnEntry = shared_eval_tables().PawnTable.get_pawn_info(pos);
  for (Color c = White; c <= Black; ++c) {
    ei.pieceAttacks[c][King] = StepAttackBB[WhiteKing][pos.king_square(c)];
    ei.pieceAttacks[c][Pawn] = ei.pawnEntry->pawn_attacks(c);
  }
  ei.kingRing[White] = ei.pieceAttacks[Black][King] | ei.pieceAttacks[Black][King] >> 8;
  ei.kingRing[Black] = ei.pieceAttacks[White][King] | ei.pieceAttacks[White][King] << 8;
  return ei;
}

#endif
