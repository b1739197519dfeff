#ifndef VARNOK_ENGINE_EVAL_PASSED_PAWNS_H
#define VARNOK_ENGINE_EVAL_PASSED_PAWNS_H

#include "engine/core/types.h"
#include "engine/eval/eval_info.h"
#include "engine/eval/weights.h"

class Position;

// Us's passed pawns judged with both sides' attacks and the king positions.
template <Color Us>
void evaluate_passed_pawns(const Position& pos, EvalInfo& ei, const EvalWeights& weights);

// Pawn races once a side has no pieces left: a pawn the enemy king cannot catch.
void evaluate_unstoppable_pawns(const Position& pos, EvalInfo& ei);

#endif
