#ifndef VARNOK_ENGINE_SEARCH_ID_LOOP_H
#define VARNOK_ENGINE_SEARCH_ID_LOOP_H

#include "engine/core/types.h"

class Position;
class StrengthModel;
struct SearchThread;

// Iterative deepening over the root position until a limit, the clock or the time
// manager stops it; tells the search's sink its progress and the move to play (without a
// legal move, only when the caller wants an answer all the same). Returns the root value.
// Searches with th's copy of the position. With a strength model the model picks the move
// played from what the search saw, and its depth is the last iteration whatever the caller.
Value id_loop(SearchThread& th, const Position& pos, const Move searchMoves[], StrengthModel* strength);

// A helper thread's search of the same root: deepening until the main thread stops it,
// filling the shared table and reporting nothing.
void helper_loop(SearchThread& th, const Position& pos, const Move searchMoves[]);

#endif
