#ifndef VARNOK_ENGINE_EVAL_SPACE_H
#define VARNOK_ENGINE_EVAL_SPACE_H

#include "engine/core/types.h"
#include "engine/eval/eval_info.h"

class Position;

// Safe central squares on Us's side of the board, those behind Us's pawns counted twice.
template <Color Us>
int space_count(const Position& pos, const EvalInfo& ei);

#endif
