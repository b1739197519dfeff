#include <algorithm>
#include <string>

#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/protocol/application.h"
#include "engine/protocol/interpreter.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"
#include "engine/search/book.h"
#include "engine/search/id_loop.h"
#include "engine/search/search.h"
#include "engine/search/search_input.h"
#include "engine/search/search_params.h"
#include "engine/search/threads.h"
#include "engine/search/time_allocation.h"
#include "engine/search/tt.h"

namespace {

struct SearchLimits {
  int time[2] = {0, 0};
  int increment[2] = {0, 0};
  int movesToGo = 0;
  int depth = 0;
  int nodes = 0;
  int moveTime = 0;
  bool infinite = false;
  bool ponder = false;
  Move searchMoves[MaxSearchMoves] = {MoveNone};
};

// The extension amounts of both node types come from the options before every search.
struct ExtensionOption {
  Depth* amounts;
  const char* nonPvName;
  const char* pvName;
};

const ExtensionOption ExtensionOptions[] = {
    {CheckExtension, "Check Extension (non-PV nodes)", "Check Extension (PV nodes)"},
    {SingleEvasionExtension, "Single Evasion Extension (non-PV nodes)", "Single Evasion Extension (PV nodes)"},
    {PawnPushTo7thExtension, "Pawn Push to 7th Extension (non-PV nodes)", "Pawn Push to 7th Extension (PV nodes)"},
    {PassedPawnExtension, "Passed Pawn Extension (non-PV nodes)", "Passed Pawn Extension (PV nodes)"},
    {PawnEndgameExtension, "Pawn Endgame Extension (non-PV nodes)", "Pawn Endgame Extension (PV nodes)"},
    {MateThreatExtension, "Mate Threat Extension (non-PV nodes)", "Mate Threat Extension (PV nodes)"},
};

void load_search_options() {
  for (const ExtensionOption& option : ExtensionOptions) {
    option.amounts[NonPV] = Depth(get_option_value_int(option.nonPvName));
    option.amounts[PV] = Depth(get_option_value_int(option.pvName));
  }
  MinimumSplitDepth = Depth(get_option_value_int("Minimum Split Depth") * DepthPerPly);
  MaxThreadsPerSplitPoint = get_option_value_int("Maximum Number of Threads per Split Point");
  MultiPV = std::max(get_option_value_int("MultiPV"), 1);
  Chess960 = get_option_value_bool("UCI_Chess960");
}

// "isready" arriving during the search is answered on the search's channel.
class SearchChannelScope {
public:
  explicit SearchChannelScope(UCI_Command& uip) { set_search_channel(&uip); }
  ~SearchChannelScope() { set_search_channel(nullptr); }
  SearchChannelScope(const SearchChannelScope&) = delete;
  SearchChannelScope& operator=(const SearchChannelScope&) = delete;
};

}  // namespace

bool go(UCI_Command& uip) {
  SearchLimits limits;
  // Each of these keywords takes the next word as a number; a missing word changes nothing.
  const struct {
    const char* keyword;
    int* field;
  } numbers[] = {
      {"wtime", &limits.time[White]},      {"btime", &limits.time[Black]}, {"winc", &limits.increment[White]},
      {"binc", &limits.increment[Black]}, {"movestogo", &limits.movesToGo}, {"depth", &limits.depth},
      {"nodes", &limits.nodes},            {"movetime", &limits.moveTime},
  };

  std::string token;
  while (uip >> token) {
    if (token == "infinite")
      limits.infinite = true;
    else if (token == "ponder")
      limits.ponder = true;
    else if (token == "searchmoves") {
      // A word that is no move becomes MoveNone and so ends the list there.
      int count = 0;
      while (uip >> token)
        if (count < MaxSearchMoves - 1)
          limits.searchMoves[count++] = move_from_string(RootPosition, token);
      limits.searchMoves[count] = MoveNone;
    } else
      for (const auto& number : numbers)
        if (token == number.keyword)
          uip >> *number.field;
  }
  return think(uip, RootPosition, limits.infinite, limits.ponder, RootPosition.side_to_move(), limits.time,
               limits.increment, limits.movesToGo, limits.depth, limits.nodes, limits.moveTime, limits.searchMoves);
}

bool think(UCI_Command& uip, const Position& pos, bool infinite, bool ponder, Color sideToMove, const int time[2],
           const int increment[2], int movesToGo, int maxDepth, int maxNodes, int maxTime,
           const Move searchMoves[]) {
  SearchChannelScope channelScope(uip);

  // 1. Reset the search state and take the limits.
  AspirationFailLow = AbortSearch = StopOnPonderhit = Quit = false;
  ExtraSearchTime = NodesSincePoll = AbsoluteMaxSearchTime = MaxSearchTime = 0;
  TM.threads[0].nodes = 0;
  SearchStartTime = get_system_time();
  MaxDepth = maxDepth;
  ExactMaxTime = maxTime;
  MaxNodes = maxNodes;
  InfiniteSearch = infinite;
  PonderSearch = ponder;

  // 2. Without an explicit limit the clock decides.
  UseTimeManagement = !ExactMaxTime && !MaxDepth && !MaxNodes && !InfiniteSearch;

  // 3. A book move is played without searching; the book answers only searches under time management.
  if (UseTimeManagement && get_option_value_bool("OwnBook")) {
    const Move bookMove = book_move(pos);
    if (bookMove != MoveNone) {
      if (PonderSearch)
        wait_for_stop_or_ponderhit();
      uip << "bestmove " << bookMove << endl;
      return !Quit;
    }
  }

  // 4. A new game needs nothing more than the press being noticed.
  button_was_pressed(uip, "New Game");

  // 5. The table: resized (and so emptied) only when the size changes.
  TT.set_size(get_option_value_int("Hash"));
  if (button_was_pressed(uip, "Clear Hash"))
    TT.clear();

  // 6-7. Options of the search and the evaluation.
  load_search_options();
  read_weights(sideToMove);
  const int threads = std::clamp(get_option_value_int("Threads"), 1, MaxThreads);
  if (threads != TM.activeThreads) {
    TM.activeThreads = threads;
    init_eval(threads);
  }

  // 8-9. Time for this move, and how often to look at the clock.
  const int myTime = time[sideToMove];
  if (UseTimeManagement) {
    const TimeAllocation allocation =
        allocate_time(myTime, increment[sideToMove], movesToGo, get_option_value_bool("Ponder"));
    MaxSearchTime = allocation.maxSearchTime;
    AbsoluteMaxSearchTime = allocation.absoluteMaxSearchTime;
  }
  NodesBetweenPolls = nodes_between_polls(MaxNodes, myTime);

  // 10. Search.
  TM.allThreadsShouldSleep = false;
  id_loop(uip, pos, searchMoves);
  TM.allThreadsShouldSleep = true;
  return !Quit;
}
