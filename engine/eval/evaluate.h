#ifndef VARNOK_ENGINE_EVAL_EVALUATE_H
#define VARNOK_ENGINE_EVAL_EVALUATE_H

#include "engine/core/types.h"
#include "engine/eval/eval_info.h"
#include "engine/eval/weights.h"

class Position;
struct EvalTables;

// Static value of the position for the side to move, a multiple of 8. Fills ei; the
// search reads ei.kingDanger[side to move] as the margin of the value.
// The pawn and material entries come from (and go to) tables; the terms are scaled by weights.
Value evaluate(const Position& pos, EvalInfo& ei, EvalTables& tables, const EvalWeights& weights);

#endif
