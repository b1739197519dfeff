#ifndef VARNOK_ENGINE_SEARCH_SEARCH_REPORT_H
#define VARNOK_ENGINE_SEARCH_SEARCH_REPORT_H

#include <cstdint>

// Milliseconds since the current search started.
int elapsed_time();

// 0 while no full millisecond has passed.
uint64_t nodes_per_second(uint64_t nodes, int milliseconds);

#endif
