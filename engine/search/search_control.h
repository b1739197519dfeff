#ifndef VARNOK_ENGINE_SEARCH_SEARCH_CONTROL_H
#define VARNOK_ENGINE_SEARCH_SEARCH_CONTROL_H

#include <atomic>
#include <cstdint>

#include "engine/eval/weights.h"
#include "engine/search/extension_amounts.h"

// What every thread of a search shares besides the transposition table: the limits, the
// time budget, the stop flag and the options' values for this search. Reset or set by
// `think` for every search. Only the main thread writes here, except AbortSearch, which the
// game's side of the engine also sets to stop a search it runs on a thread apart. Helpers read
// AbortSearch, set while they search, and NodesBetweenPolls, MultiPV, UnwindAtOnce, Extensions,
// Weights and LastIteration, which the main thread sets before waking them (the wake under the
// pool's lock orders those writes before the helpers' reads); the rest, the clock fields and
// the ponder flags changed on "ponderhit" among them, only it reads.
struct SearchControl {
  std::atomic<bool> AbortSearch{false};
  bool Quit = false;
  bool StopOnPonderhit = false;
  int SearchStartTime = 0;
  int MaxSearchTime = 0;
  int AbsoluteMaxSearchTime = 0;
  int ExtraSearchTime = 0;
  int ExactMaxTime = 0;
  int MaxDepth = 0;
  int64_t MaxNodes = 0;
  int MaxMate = 0;
  bool InfiniteSearch = false;
  bool PonderSearch = false;
  bool UseTimeManagement = false;
  int NodesBetweenPolls = 30000;
  int MultiPV = 1;
  // The caller's wishes, as SearchLimits explains them.
  bool AnswerWithoutMove = false;
  int MinimumDepth = 2;
  bool UnwindAtOnce = false;
  bool ReportProgress = false;
  ExtensionAmounts Extensions;
  // The evaluation's, made for the side to move.
  EvalWeights Weights;
  // The first iteration the clock or a node limit may stop.
  int FirstStoppableIteration = 3;
  // The last iteration of a search to a depth, 0 for none; helpers stop there too.
  int LastIteration = 0;
  // A helper's result deeper than the main thread's is played, and one that completes the
  // last iteration first ends the search.
  bool PlayHelperResults = false;
};

extern SearchControl Control;

#endif
