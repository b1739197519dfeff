#ifndef VARNOK_ENGINE_SEARCH_SEARCH_REPORT_H
#define VARNOK_ENGINE_SEARCH_SEARCH_REPORT_H

#include <cstdint>

class SearchInput;

// Milliseconds since the current search started, on the clock of its caller.
int elapsed_time(SearchInput& clock);

// 0 while no full millisecond has passed.
uint64_t nodes_per_second(uint64_t nodes, int milliseconds);

#endif
