#ifndef VARNOK_ENGINE_EVAL_PIECES_H
#define VARNOK_ENGINE_EVAL_PIECES_H

#include "engine/core/types.h"
#include "engine/eval/eval_info.h"

class Position;

// Knights, bishops, rooks and queens of Us: attack sets, king-ring attacks, mobility and
// placement terms; ends by setting Us's attacks by all pieces together.
template <Color Us>
void evaluate_pieces(const Position& pos, EvalInfo& ei);

#endif
