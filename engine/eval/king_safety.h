#ifndef VARNOK_ENGINE_EVAL_KING_SAFETY_H
#define VARNOK_ENGINE_EVAL_KING_SAFETY_H

#include "engine/core/types.h"
#include "engine/eval/eval_info.h"

class Position;

constexpr int KingDangerUnits = 100;

// [colour of the threatened king][attack units]; only the midgame half is used.
extern Score KingDangerTable[2][KingDangerUnits];

// Rebuilds KingDangerTable from the current king-danger weights.
void init_king_danger_table();

// Shelter bonus and attack penalty of Us's king; needs the attack sets of both sides.
template <Color Us>
void evaluate_king(const Position& pos, EvalInfo& ei);

#endif
