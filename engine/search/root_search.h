#ifndef VARNOK_ENGINE_SEARCH_ROOT_SEARCH_H
#define VARNOK_ENGINE_SEARCH_ROOT_SEARCH_H

#include "engine/core/types.h"

class Position;
class RootMoveList;
class SearchSink;
struct SearchThread;

// One iteration over all root moves at depth Iteration - 1 plies, inside the window
// [alpha, beta], which fail highs and fail lows widen in place. pv receives the best
// line; the list is left sorted. Returns the final alpha.
// The thread searches its root position with its stack into its pv buffer.
Value root_search(SearchThread& th, RootMoveList& rml, Value& alpha, Value& beta);

// Reports a principal variation found in the given iteration with the given window.
void print_pv_info(SearchSink& sink, int iteration, const Move pv[], Value alpha, Value beta, Value value);

#endif
