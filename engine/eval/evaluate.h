#ifndef VARNOK_ENGINE_EVAL_EVALUATE_H
#define VARNOK_ENGINE_EVAL_EVALUATE_H

#include "engine/core/types.h"
#include "engine/eval/eval_info.h"
#include "engine/eval/weights.h"

class Position;

// Static value of the position for the side to move, a multiple of 8. Fills ei; the
// search reads ei.kingDanger[side to move] as the margin of the value.
Value evaluate(const Position& pos, EvalInfo& ei);

// threads > 0 creates the material and pawn tables (once), threads <= 0 frees them.
void init_eval(int threads);
void quit_eval();

#endif
