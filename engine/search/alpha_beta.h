#ifndef VARNOK_ENGINE_SEARCH_ALPHA_BETA_H
#define VARNOK_ENGINE_SEARCH_ALPHA_BETA_H

#include "engine/core/types.h"
#include "engine/search/quiescence.h"
#include "engine/search/search_params.h"

class Position;
struct SearchStack;
struct SearchThread;

// Alpha-beta search below the root. depth is at least one ply; at non-PV nodes
// beta = alpha + 1. ss points at this ply's stack entry in th's stack.
template <NodeType Type>
Value search(SearchThread& th, Position& pos, SearchStack* ss, Value alpha, Value beta, Depth depth, int ply);

// Searches the move just made, after the first of its node, with a null window around
// alpha: reduced by r first when r is not zero, and at full depth when that beats alpha.
// ss is the parent's entry; its reduction is r while the reduced search runs.
Value search_null_window(SearchThread& th, Position& pos, SearchStack* ss, Value alpha, Depth newDepth, Depth r,
                         int ply);

// A child search: below one ply of depth the quiescence search takes over.
template <NodeType Type>
inline Value search_or_qsearch(SearchThread& th, Position& pos, SearchStack* ss, Value alpha, Value beta, Depth depth,
                               int ply) {
  return depth < DepthPerPly ? qsearch<Type>(th, pos, ss, alpha, beta, DepthZero, ply)
                             : search<Type>(th, pos, ss, alpha, beta, depth, ply);
}

#endif
