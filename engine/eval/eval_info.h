#ifndef VARNOK_ENGINE_EVAL_EVAL_INFO_H
#define VARNOK_ENGINE_EVAL_EVAL_INFO_H

#include "engine/core/types.h"

struct MaterialInfo;
class PawnInfo;

// What one call of evaluate learns about a position. The terms after the piece loop
// (king safety, threats, passed pawns, space) read the attack sets gathered here.
// A default-constructed record is all zero.
struct EvalInfo {
  // White's point of view, both halves, until the final blend.
  Score runningScore = ScoreZero;
  MaterialInfo* materialEntry = nullptr;
  PawnInfo* pawnEntry = nullptr;
  // [colour][0] all pieces together, [colour][Pawn .. King] by type; [colour][7] unused.
  Bitboard pieceAttacks[2][8] = {};
  // For colour c: the squares c aims at around the enemy king.
  Bitboard kingRing[2] = {};
  int ringAttackers[2] = {};
  int ringAttackWeight[2] = {};
  int kingAdjacentHits[2] = {};
  // White's minus Black's, before weighting.
  Score mobility = ScoreZero;
  // Midgame half of the king-danger penalty of each colour's king; the search's margin.
  Value kingDanger[2] = {};
};

// A term computed for Black is subtracted.
constexpr int Sign[2] = {1, -1};

#endif
