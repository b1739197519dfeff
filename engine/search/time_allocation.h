#ifndef VARNOK_ENGINE_SEARCH_TIME_ALLOCATION_H
#define VARNOK_ENGINE_SEARCH_TIME_ALLOCATION_H

#include <cstdint>

// Time planned for one move under a clock, in milliseconds.
struct TimeAllocation {
  int maxSearchTime;          // the normal budget; the search may stretch it when the best move keeps changing
  int absoluteMaxSearchTime;  // never exceeded
};

// time and increment are the side to move's; movesToGo 0 means the rest of the game.
// With pondering the budget is stretched a little, as the opponent's time is used too.
// Neither limit exceeds the time left less overhead, the delay of the interface.
TimeAllocation allocate_time(int time, int increment, int movesToGo, bool ponder, int overhead);

// Nodes between two looks at the clock: often enough for a short clock or a node limit.
// prompt: about every millisecond (every node under a node limit).
int nodes_between_polls(int64_t maxNodes, int time, bool prompt);

#endif
