#ifndef VARNOK_ENGINE_SEARCH_BENCH_H
#define VARNOK_ENGINE_SEARCH_BENCH_H

#include <cstdint>

class SearchCaller;
struct SearchOptions;

// Depth of the "bench" command.
constexpr int BenchDepth = 10;

struct BenchResult {
  // Total over all positions: a signature that changes only when the search changes.
  uint64_t nodes;
  int milliseconds;
  uint64_t nodesPerSecond;
};

// Searches each of a fixed set of positions to the given depth (plies) with the given
// options, each with an emptied transposition table and history.
BenchResult run_bench(int depth, const SearchOptions& options, SearchCaller& caller);

#endif
