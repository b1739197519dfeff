/*
 * Holds the search's per-thread counters and pairs allocation of the node frames with their
 * release.
 */
#include "engine/search/threads.h"

#include "engine/search/node_frames.h"
#include "engine/search/search.h"

ThreadsManager TM;

void init_threads() {
  TM.activeThreads = 1;
  allocate_node_frames();
}

void exit_threads() {
  TM.activeThreads = 1;
  release_node_frames();
}

uint64_t nodes_searched() {
  uint64_t total = 0;
  // Only active slots count.
  for (int i = 0; i < TM.activeThreads; ++i)
    total += TM.threads[i].nodes;
  return total;
}
