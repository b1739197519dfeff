#pragma once

#include "engine/core/enum_operators.h"
#include "engine/core/value.h"

enum Color : int { White, Black };

VARNOK_INDEX_OPERATORS(Color)

enum PieceType : int { PieceTypeNone, Pawn, Knight, Bishop, Rook, Queen, King };

VARNOK_INDEX_OPERATORS(PieceType)

// Colour × 8 + type. The empty code 16 has colour 2, which is neither colour: legality
// tests compare a square's colour with the side to move and rely on that.
enum Piece : int {
  WhitePawn = 1, WhiteKnight, WhiteBishop, WhiteRook, WhiteQueen, WhiteKing,
  BlackPawn = 9, BlackKnight, BlackBishop, BlackRook, BlackQueen, BlackKing,
  PieceNone = 16
};

VARNOK_INDEX_OPERATORS(Piece)

constexpr Color opposite_color(Color c) { return Color(c ^ 1); }
constexpr Color color_of_piece(Piece p) { return Color(p >> 3); }
constexpr PieceType type_of_piece(Piece p) { return PieceType(p & 7); }
constexpr Piece piece_of_color_and_type(Color c, PieceType pt) { return Piece(c * 8 + pt); }

// Tables indexed by Piece; every code that is no piece, the empty square included, reads 0.
constexpr Value PieceValueMidgame[17] = {
  ValueDraw, Value(198), Value(817), Value(836), Value(1270), Value(2521), ValueDraw, ValueDraw,
  ValueDraw, Value(198), Value(817), Value(836), Value(1270), Value(2521), ValueDraw, ValueDraw,
  ValueDraw
};

constexpr Value PieceValueEndgame[17] = {
  ValueDraw, Value(258), Value(846), Value(857), Value(1278), Value(2558), ValueDraw, ValueDraw,
  ValueDraw, Value(258), Value(846), Value(857), Value(1278), Value(2558), ValueDraw, ValueDraw,
  ValueDraw
};

// How a piece slides: 1 diagonally, 2 orthogonally, 3 both, 0 not at all.
constexpr int SlidingArray[17] = {0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0};

// Index = piece type, plus 7 for the upper-case (white) letter.
constexpr char PieceChars[] = " pnbrqk PNBRQK";

constexpr char piece_type_to_char(PieceType pt, bool upper) { return PieceChars[pt + (upper ? 7 : 0)]; }

// 0 for a character that names no piece; either case names the same type.
constexpr PieceType piece_type_from_char(char c) {
  for (int i = 0; PieceChars[i]; ++i)
    if (PieceChars[i] == c)
      return PieceType(i % 7);
  return PieceTypeNone;
}
