#ifndef VARNOK_ENGINE_SEARCH_THREADS_H
#define VARNOK_ENGINE_SEARCH_THREADS_H

#include <cstdint>

// The search runs in the caller's thread only; the bookkeeping keeps the per-thread
// counters that the search and the root move statistics read.
constexpr int MaxThreads = 1;

struct SearchThread {
  uint64_t nodes;
  // Per colour to move: the sum of the depths of the beta cut-offs found.
  uint64_t betaCutOffs[2];
};

struct ThreadsManager {
  int activeThreads;
  SearchThread threads[MaxThreads];
};

extern ThreadsManager TM;

#endif
