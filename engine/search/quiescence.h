#ifndef VARNOK_ENGINE_SEARCH_QUIESCENCE_H
#define VARNOK_ENGINE_SEARCH_QUIESCENCE_H

#include "engine/core/types.h"
#include "engine/search/search_params.h"

class Position;
struct SearchStack;
struct SearchThread;

// Searches captures and promotions (and quiet checks on its first ply) until the
// position is quiet, standing pat on the static value. depth is 0 on the first ply
// and falls by one ply per ply. Polls like the main search; the engine program's
// quiescence searches unwind once the search is stopped, the game's finish their subtree.
template <NodeType Type>
Value qsearch(SearchThread& th, Position& pos, SearchStack* ss, Value alpha, Value beta, Depth depth, int ply);

#endif
