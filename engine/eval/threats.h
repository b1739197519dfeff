#ifndef VARNOK_ENGINE_EVAL_THREATS_H
#define VARNOK_ENGINE_EVAL_THREATS_H

#include "engine/core/types.h"
#include "engine/eval/eval_info.h"

class Position;

// Bonus for Us's minor and major pieces attacking enemy pieces that no pawn defends.
template <Color Us>
void evaluate_threats(const Position& pos, EvalInfo& ei);

#endif
