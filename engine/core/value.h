#pragma once

#include "engine/core/enum_operators.h"

// Deepest search ply; mate scores are counted in plies from the root.
constexpr int PlyMax = 100;

// Evaluation and search values; one midgame pawn is worth 198.
enum Value : int {
  ValueDraw = 0,
  ValueKnownWin = 15000,
  ValueMate = 30000,
  ValueInfinite = 30001,
  ValueNone = 30002,
  ValueMateInPlyMax = ValueMate - PlyMax,
  ValueMatedInPlyMax = -ValueMateInPlyMax
};

VARNOK_ARITHMETIC_OPERATORS(Value)

// Search depth in half plies.
enum Depth : int { DepthZero = 0, DepthPerPly = 2 };

VARNOK_ARITHMETIC_OPERATORS(Depth)

constexpr Value mate_in(int ply) { return ValueMate - ply; }
constexpr Value mated_in(int ply) { return -ValueMate + ply; }

// Mate distances are stored relative to the node that stores them, so that a
// transposition reached at another ply still reports the right distance.
constexpr Value value_to_tt(Value v, int ply) {
  return v >= ValueMateInPlyMax ? v + ply : v <= ValueMatedInPlyMax ? v - ply : v;
}

constexpr Value value_from_tt(Value v, int ply) {
  return v >= ValueMateInPlyMax ? v - ply : v <= ValueMatedInPlyMax ? v + ply : v;
}

// Not inverses of each other: the text scale divides by the midgame pawn value,
// while values entered in centipawns use 256 per pawn.
constexpr int value_to_centipawns(Value v) { return int(v) * 100 / 198; }
constexpr Value value_from_centipawns(int cp) { return Value(cp * 256 / 100); }
