#ifndef VARNOK_ENGINE_EVAL_KING_SAFETY_H
#define VARNOK_ENGINE_EVAL_KING_SAFETY_H

#include "engine/core/types.h"
#include "engine/eval/eval_info.h"
#include "engine/eval/weights.h"

class Position;

// Fills the king-danger penalties from the two kings' danger weights.
void build_king_danger(EvalWeights& weights);

// Shelter bonus and attack penalty of Us's king; needs the attack sets of both sides.
template <Color Us>
void evaluate_king(const Position& pos, EvalInfo& ei, const EvalWeights& weights);

#endif
