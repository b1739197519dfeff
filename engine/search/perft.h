#ifndef VARNOK_ENGINE_SEARCH_PERFT_H
#define VARNOK_ENGINE_SEARCH_PERFT_H

#include <cstdint>

#include "engine/core/types.h"

class Position;
class SearchCaller;

// Number of leaves of the legal move tree of the given depth (two units per ply).
// "stop" or "quit" arriving from the caller meanwhile ends the count early and sets AbortSearch.
uint64_t perft(Position& pos, Depth depth, SearchCaller& caller);

#endif
