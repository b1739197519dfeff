#include "engine/search/think.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/key_prefetch.h"
#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/platform/platform.h"
#include "engine/search/book.h"
#include "engine/search/id_loop.h"
#include "engine/search/poll.h"
#include "engine/search/search_caller.h"
#include "engine/search/search_control.h"
#include "engine/search/search_limits.h"
#include "engine/search/search_options.h"
#include "engine/search/search_params.h"
#include "engine/search/search_thread.h"
#include "engine/search/strength.h"
#include "engine/search/time_allocation.h"
#include "engine/search/tt.h"

bool think(const Position& pos, const SearchLimits& limits, const SearchOptions& options, SearchCaller& caller) {
  const CallerAttachment attachment(caller);
  const Color sideToMove = pos.side_to_move();
  const Move* searchMoves = limits.searchMoves;

  // 1. Reset the search state and take the limits.
  SearchThread& th = main_thread();
  th.AspirationFailLow = Control.AbortSearch = Control.StopOnPonderhit = Control.Quit = false;
  // The helpers of the last search must not end this one's quick scores.
  Control.PlayHelperResults = false;
  Control.ExtraSearchTime = th.NodesSincePoll = Control.AbsoluteMaxSearchTime = Control.MaxSearchTime = 0;
  th.nodes = 0;
  th.LastProgressReport = 0;
  Control.SearchStartTime = caller.now();
  Control.MaxDepth = limits.depth;
  Control.ExactMaxTime = limits.moveTime;
  Control.MaxNodes = limits.nodes;
  Control.MaxMate = limits.mate;
  Control.AnswerWithoutMove = limits.answerWithoutMove;
  Control.MinimumDepth = limits.minimumDepth;
  Control.UnwindAtOnce = limits.unwindAtOnce;
  Control.ReportProgress = limits.reportProgress;
  Control.InfiniteSearch = limits.infinite;
  Control.PonderSearch = limits.ponder;

  // 2. Without an explicit limit the clock decides.
  Control.UseTimeManagement =
      !Control.ExactMaxTime && !Control.MaxDepth && !Control.MaxNodes && !Control.MaxMate && !Control.InfiniteSearch;

  // A limited strength caps the depth on top of the given limits, which all still hold;
  // without a clock the depth alone decides.
  const bool clockGiven = limits.time[sideToMove] > 0 || limits.increment[sideToMove] > 0;
  std::optional<StrengthModel> strength;
  if (limits.elo > 0) {
    strength.emplace(limits.elo);
    const int depth = strength->max_depth();
    Control.MaxDepth = Control.MaxDepth ? std::min(Control.MaxDepth, depth) : depth;
    Control.UseTimeManagement = Control.UseTimeManagement && clockGiven;
  }

  // 3. A book move is played without searching, unless the moves to search are chosen.
  if (Control.UseTimeManagement && searchMoves[0] == MoveNone && options.ownBook &&
      (!strength || strength->profile().book)) {
    const Move bookMove = book_move(pos, options.bookFile, options.bestBookMove);
    if (bookMove != MoveNone) {
      if (Control.PonderSearch)
        wait_for_stop_or_ponderhit(caller);
      caller.best_move(bookMove, MoveNone);
      return !Control.Quit;
    }
  }

  // 4. A new game needs nothing more than the press being noticed.
  caller.pressed(SearchButton::NewGame);

  // 5. The table, resized (and so emptied) only when the size changes, and the threads. A
  //    caller that prepared them before has paid already; otherwise it is paid from this
  //    search's time, which the clock has been counting since the command.
  prepare_search(options);
  if (caller.pressed(SearchButton::ClearHash))
    TT.clear();

  // 6-7. Options of the search and the evaluation.
  Control.Extensions = options.extensions;
  Control.MultiPV = std::max(options.multiPV, 1);
  Chess960 = options.chess960;
  Control.Weights = make_weights(sideToMove, options.weights);

  // 8-9. Time for this move, and how often to look at the clock.
  const int myTime = limits.time[sideToMove];
  if (Control.UseTimeManagement) {
    const TimeAllocation allocation = allocate_time(myTime, limits.increment[sideToMove], limits.movesToGo,
                                                    options.ponder, options.moveOverhead);
    Control.MaxSearchTime = allocation.maxSearchTime;
    Control.AbsoluteMaxSearchTime = allocation.absoluteMaxSearchTime;
  }
  Control.NodesBetweenPolls = nodes_between_polls(Control.MaxNodes, myTime, limits.pollPromptly);
  // Otherwise the first two iterations always complete; iteration 1 always has a move to play,
  // even when stopped in the middle.
  Control.FirstStoppableIteration = limits.stopInAnyIteration && (clockGiven || Control.MaxNodes) ? 1 : 3;

  // 10. Search.
  id_loop(th, pos, searchMoves, strength ? &*strength : nullptr);
  return !Control.Quit;
}

void prepare_search(const SearchOptions& options) {
  TT.set_size(options.hashMegabytes);
  set_thread_count(std::clamp(options.threads, 1, MaxSearchThreads));
}

void init_search() {
  init_search_tables();
  set_key_prefetch_hook([](Key key) { prefetch(reinterpret_cast<const char*>(TT.first_entry(key))); });
}
