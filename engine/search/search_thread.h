#ifndef VARNOK_ENGINE_SEARCH_SEARCH_THREAD_H
#define VARNOK_ENGINE_SEARCH_SEARCH_THREAD_H

#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/core/position.h"
#include "engine/eval/eval_tables.h"
#include "engine/search/history.h"
#include "engine/search/node_frames.h"
#include "engine/search/search_stack.h"

class SearchCaller;

// A helper's last completed iteration of the current search, which the main thread may play
// when it is deeper than its own.
struct HelperResult {
  int iteration = 0;
  Value value = ValueNone;
  Move pv[SearchStackSize] = {};
};

// Everything one search thread writes while it searches. Built when a search first needs
// it and reused by every later one, so the nodes allocate nothing; threads searching at once
// each have their own and share only the transposition table and the search control.
struct SearchThread {
  explicit SearchThread(int threadIndex);
  ~SearchThread();
  SearchThread(const SearchThread&) = delete;
  SearchThread& operator=(const SearchThread&) = delete;

  // 0 for the main thread, which decides, reports and polls; helpers only fill the table.
  const int index;
  // Whoever runs the search: it hears the main thread's events and feeds it input. Helpers
  // and the main thread between searches have a quiet one, which hears and says nothing.
  SearchCaller* caller;
  // Read by the main thread while this one counts, hence atomic; counted by plain load and store.
  std::atomic<uint64_t> nodes{0};
  void count_node() { nodes.store(nodes.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed); }
  // Per colour to move: the sum of the depths of the beta cut-offs found.
  uint64_t betaCutOffs[2] = {0, 0};
  int NodesSincePoll = 0;
  // Clock reading of the last progress report of this search.
  int LastProgressReport = 0;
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
  // Written by the helper after each iteration it completes, read by the main thread.
  std::mutex resultLock;
  HelperResult result;
};

// The thread that answers the protocol's searches; made on first use, freed by exit_threads.
SearchThread& main_thread();

// Gives the main thread to caller for as long as it lives: a search's or a perft's caller
// lives no longer than it does.
class CallerAttachment {
public:
  explicit CallerAttachment(SearchCaller& caller);
  ~CallerAttachment();
  CallerAttachment(const CallerAttachment&) = delete;
  CallerAttachment& operator=(const CallerAttachment&) = delete;
};

// Frees the search threads with their node frame pools; the next search makes them again.
void exit_threads();
// Nodes of the current search, all threads together.
uint64_t nodes_searched();

// Makes count threads (main included) ready to search; helpers wait asleep between searches.
void set_thread_count(int count);
int thread_count();
// Wakes the helpers to search pos (up to the search moves) until stop_helpers.
void start_helpers(const Position& pos, const Move searchMoves[]);
// A helper has completed an iteration: its value and th.pv become its result.
void publish_helper_result(SearchThread& th, Value value);
// The deepest iteration any helper has completed in the current search (0 for none).
int deepest_helper_iteration();
// The deepest helper result of the current search, the first helper's on equal depths.
HelperResult deepest_helper_result();
// Stops the helpers and waits until all of them are asleep again; AbortSearch keeps its value.
void stop_helpers();

#endif
