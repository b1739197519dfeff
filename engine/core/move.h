#pragma once

#include "engine/core/piece.h"
#include "engine/core/square.h"

// Bits 0-5 destination, 6-11 origin, 12-14 promotion type, 15 en passant, 16 castling.
// Castling is the king moving onto its own rook's square, in standard chess and Chess960
// alike. The moving and captured pieces are read from the board, never from the move.
enum Move : int {
  MoveNone = 0,
  MoveNull = 65  // b1 to b1
};

constexpr int MovePromotionMask = 0x7000;
constexpr int MoveEnPassantFlag = 0x8000;
constexpr int MoveCastleFlag = 0x10000;

constexpr Square move_to(Move m) { return Square(m & 0x3F); }
constexpr Square move_from(Move m) { return Square((m >> 6) & 0x3F); }
constexpr PieceType move_promotion(Move m) { return PieceType((m & MovePromotionMask) >> 12); }
constexpr bool move_is_promotion(Move m) { return m & MovePromotionMask; }
constexpr bool move_is_ep(Move m) { return m & MoveEnPassantFlag; }
constexpr bool move_is_castle(Move m) { return m & MoveCastleFlag; }

constexpr Move make_move(Square from, Square to) { return Move(from << 6 | to); }
constexpr Move make_promotion_move(Square from, Square to, PieceType promotion) {
  return Move(make_move(from, to) | promotion << 12);
}
constexpr Move make_ep_move(Square from, Square to) { return Move(make_move(from, to) | MoveEnPassantFlag); }
constexpr Move make_castle_move(Square kingFrom, Square rookFrom) {
  return Move(make_move(kingFrom, rookFrom) | MoveCastleFlag);
}

// Element of every move list; generators are given room for MaxMoves entries.
struct MoveStack {
  Move move;
  int score;
};

constexpr int MaxMoves = 256;
