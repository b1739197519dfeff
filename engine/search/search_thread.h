#ifndef VARNOK_ENGINE_SEARCH_SEARCH_THREAD_H
#define VARNOK_ENGINE_SEARCH_SEARCH_THREAD_H

#include <cstdint>

#include "engine/core/position.h"
#include "engine/eval/eval_tables.h"
#include "engine/search/history.h"
#include "engine/search/node_frames.h"
#include "engine/search/search.h"

// Everything one search thread writes while it searches. Built once at start-up and
// reused by every search, so searching allocates nothing; threads searching at once
// each have their own and share only the transposition table and the search control.
struct SearchThread {
  SearchThread();
  ~SearchThread();
  SearchThread(const SearchThread&) = delete;
  SearchThread& operator=(const SearchThread&) = delete;

  uint64_t nodes = 0;
  // Per colour to move: the sum of the depths of the beta cut-offs found.
  uint64_t betaCutOffs[2] = {0, 0};
  int NodesSincePoll = 0;
  // Deepest ply reached in the current iteration, quiescence included.
  int SelDepth = 0;
  // The iteration under way (1 = the root move list's quick scores), the root value of
  // each completed one and how often each changed the best root move.
  int Iteration = 0;
  int ValueByIteration[SearchStackSize] = {};
  int BestMoveChangesByIteration[SearchStackSize] = {};
  // Half-width of the aspiration window; kept from search to search.
  int AspirationDelta = 0;
  // The current iteration has not yet raised alpha at the root.
  bool AspirationFailLow = false;
  // The root search is on its first move.
  bool FirstRootMove = false;
  // Memory of quiet moves; cleared at the start of every search.
  History H;
  eBufferAllocator<eSearchData> SearchFrames;
  eBufferAllocator<eQSearchData> QSearchFrames;
  EvalTables evalTables;
  // The iteration loop's copy of the root position, its stack and its best line.
  Position rootPosition;
  SearchStack ss[SearchStackSize];
  Move pv[SearchStackSize];
};

// The thread that answers the protocol's searches; exists from init_threads to exit_threads.
SearchThread& main_thread();

#endif
