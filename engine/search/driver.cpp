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
  int mate = 0;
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

// The words that start a limit; the standalone program ends a "searchmoves" list at any of them.
bool is_go_keyword(const std::string& word) {
  static const char* const Keywords[] = {"searchmoves", "ponder", "wtime",    "btime", "winc",     "binc",
                                         "movestogo",   "depth",  "nodes",    "mate",  "movetime", "infinite"};
  for (const char* keyword : Keywords)
    if (word == keyword)
      return true;
  return false;
}

// A "searchmoves" word: a move to search. A word that is no move ends the game's list there;
// in the standalone program it matches no root move, so a list of only such words
// leaves nothing to search.
void add_search_move(const UCI_Command& uip, const std::string& word, Move searchMoves[], int& count) {
  if (count == MaxSearchMoves - 1)
    return;
  const Move move = move_from_string(RootPosition, word);
  if (!uip.uciConventions)
    searchMoves[count++] = move;
  else if (!word.empty())
    searchMoves[count++] = move != MoveNone ? move : MoveNull;
}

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
      {"nodes", &limits.nodes},            {"movetime", &limits.moveTime},    {"mate", &limits.mate},
  };

  // The game's "searchmoves" takes every remaining word; the standalone program's ends at a keyword.
  bool readingSearchMoves = false;
  int searchMoveCount = 0;
  std::string token;
  while (uip >> token) {
    if (readingSearchMoves && !(uip.uciConventions && is_go_keyword(token))) {
      add_search_move(uip, token, limits.searchMoves, searchMoveCount);
      continue;
    }
    readingSearchMoves = false;
    if (token == "infinite")
      limits.infinite = true;
    else if (token == "ponder")
      limits.ponder = true;
    else if (token == "searchmoves")
      readingSearchMoves = true;
    else
      for (const auto& number : numbers)
        if (token == number.keyword)
          uip >> *number.field;
  }
  limits.searchMoves[searchMoveCount] = MoveNone;
  return think(uip, RootPosition, limits.infinite, limits.ponder, RootPosition.side_to_move(), limits.time,
               limits.increment, limits.movesToGo, limits.depth, limits.nodes, limits.moveTime, limits.mate,
               limits.searchMoves);
}

bool think(UCI_Command& uip, const Position& pos, bool infinite, bool ponder, Color sideToMove, const int time[2],
           const int increment[2], int movesToGo, int maxDepth, int maxNodes, int maxTime, int maxMate,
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
  MaxMate = maxMate;
  UciConventions = uip.uciConventions;
  InfiniteSearch = infinite;
  PonderSearch = ponder;

  // 2. Without an explicit limit the clock decides.
  UseTimeManagement = !ExactMaxTime && !MaxDepth && !MaxNodes && !MaxMate && !InfiniteSearch;

  // 3. A book move is played without searching, unless the moves to search are chosen.
  if (UseTimeManagement && searchMoves[0] == MoveNone && get_option_value_bool("OwnBook")) {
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
    const TimeAllocation allocation = allocate_time(myTime, increment[sideToMove], movesToGo,
                                                    get_option_value_bool("Ponder"), get_option_value_int("Move Overhead"));
    MaxSearchTime = allocation.maxSearchTime;
    AbsoluteMaxSearchTime = allocation.absoluteMaxSearchTime;
  }
  NodesBetweenPolls = nodes_between_polls(MaxNodes, myTime, UciConventions);
  // The game's searches always complete iteration 2. The standalone program's stop there
  // too when a clock is given (a tiny one must not flag) or a node limit is reached;
  // iteration 1 is quick and always has a move to play.
  const bool clockGiven = time[sideToMove] > 0 || increment[sideToMove] > 0;
  FirstStoppableIteration = UciConventions && (clockGiven || MaxNodes) ? 2 : 3;

  // 10. Search.
  TM.allThreadsShouldSleep = false;
  id_loop(uip, pos, searchMoves);
  TM.allThreadsShouldSleep = true;
  return !Quit;
}
