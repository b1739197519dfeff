/*
 * Numbers the squares rank by rank, so that file, rank, colour and distance follow from short
 * integer arithmetic. make_square joins a File and a Rank, and square_file and square_rank split
 * them again. The helpers check no range: SquareNone (64) would split into file 0 and rank 8.
 */
#pragma once

#include <cstdlib>

#include "engine/core/enum_operators.h"
#include "engine/core/piece.h"

// a1 = 0, b1 = 1, ..., h8 = 63.
enum Square : int {
  SquareA1, SquareB1, SquareC1, SquareD1, SquareE1, SquareF1, SquareG1, SquareH1,
  SquareA2, SquareB2, SquareC2, SquareD2, SquareE2, SquareF2, SquareG2, SquareH2,
  SquareA3, SquareB3, SquareC3, SquareD3, SquareE3, SquareF3, SquareG3, SquareH3,
  SquareA4, SquareB4, SquareC4, SquareD4, SquareE4, SquareF4, SquareG4, SquareH4,
  SquareA5, SquareB5, SquareC5, SquareD5, SquareE5, SquareF5, SquareG5, SquareH5,
  SquareA6, SquareB6, SquareC6, SquareD6, SquareE6, SquareF6, SquareG6, SquareH6,
  SquareA7, SquareB7, SquareC7, SquareD7, SquareE7, SquareF7, SquareG7, SquareH7,
  SquareA8, SquareB8, SquareC8, SquareD8, SquareE8, SquareF8, SquareG8, SquareH8,
  SquareNone
};

// Offsets are plain integer sums that ignore the board edge: SquareH1 + 1 is SquareA2.
VARNOK_INDEX_OPERATORS(Square)

enum File : int { FileA, FileB, FileC, FileD, FileE, FileF, FileG, FileH };

VARNOK_INDEX_OPERATORS(File)

enum Rank : int { Rank1, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8 };

VARNOK_INDEX_OPERATORS(Rank)

// a1 is dark.
enum SquareColor : int { Dark, Light };

constexpr Square make_square(File f, Rank r) { return Square(r * 8 + f); }
constexpr File square_file(Square s) { return File(s & 7); }
constexpr Rank square_rank(Square s) { return Rank(s >> 3); }

// The same square seen from Black's side of the board.
constexpr Square flip_square(Square s) { return Square(s ^ 56); }

// For Black r ^ 7 equals 7 - r, so Rank2 (1) becomes Rank7 (6); for White the mask is 0.
constexpr Rank relative_rank(Color c, Rank r) { return Rank(r ^ (c * 7)); }
constexpr Rank relative_rank(Color c, Square s) { return relative_rank(c, square_rank(s)); }

// h1 sums to 7 + 0, which is odd and so Light.
constexpr SquareColor square_color(Square s) { return SquareColor((square_file(s) + square_rank(s)) & 1); }

// One step forward for a pawn of colour c.
constexpr int pawn_push(Color c) { return c == White ? 8 : -8; }

inline int file_distance(Square s1, Square s2) { return std::abs(square_file(s1) - square_file(s2)); }
inline int rank_distance(Square s1, Square s2) { return std::abs(square_rank(s1) - square_rank(s2)); }

// King steps between the two squares.
inline int square_distance(Square s1, Square s2) {
  int files = file_distance(s1, s2), ranks = rank_distance(s1, s2);
  // A diagonal step covers a file and a rank at once, so the larger difference decides: a1 to c8
  // takes 7.
  return files > ranks ? files : ranks;
}
