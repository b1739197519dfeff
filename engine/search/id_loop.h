#ifndef VARNOK_ENGINE_SEARCH_ID_LOOP_H
#define VARNOK_ENGINE_SEARCH_ID_LOOP_H

#include "engine/core/types.h"

class Position;
class UCI_Command;

// Iterative deepening over the root position until a limit, the clock or the time
// manager stops it; writes the progress lines and the "bestmove" line (nothing at all
// when the position has no legal move). Returns the root value.
Value id_loop(UCI_Command& uip, const Position& pos, const Move searchMoves[]);

#endif
