#ifndef VARNOK_ENGINE_SEARCH_TABLE_PREFETCH_H
#define VARNOK_ENGINE_SEARCH_TABLE_PREFETCH_H

#include "engine/core/position.h"
#include "engine/platform/platform.h"
#include "engine/search/tt.h"

// Nearly every node's table lookup misses the cache, and making the move (which fetches the
// line too) leaves too little time before the next node looks its key up. The move loops ask
// for the line as soon as a move is picked, so that it arrives while the move is weighed.
inline void prefetch_table_line_after(const Position& pos, Move m) {
  prefetch(reinterpret_cast<const char*>(TT.first_entry(pos.key_after(m))));
}

#endif
