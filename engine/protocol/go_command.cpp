#include "engine/protocol/go_command.h"

#include <string>

#include "engine/core/notation.h"
#include "engine/protocol/search_channel.h"
#include "engine/protocol/search_option_values.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"
#include "engine/search/search_limits.h"
#include "engine/search/think.h"

namespace {

// The words that start a limit; the standalone program ends a "searchmoves" list at any of them.
bool is_go_keyword(const std::string& word) {
  static const char* const Keywords[] = {"searchmoves", "ponder", "wtime", "btime",    "winc",     "binc", "movestogo",
                                         "depth",       "nodes",  "mate",  "movetime", "infinite", "elo"};
  for (const char* keyword : Keywords)
    if (word == keyword)
      return true;
  return false;
}

// A "searchmoves" word: a move to search. A word that is no move ends the game's list there;
// in the standalone program it matches no root move, so a list of only such words
// leaves nothing to search.
void add_search_move(const UCI_Command& uip, const Position& root, const std::string& word, Move searchMoves[],
                     int& count) {
  if (count == MaxSearchMoves - 1)
    return;
  const Move move = move_from_string(root, word);
  if (!uip.uciConventions)
    searchMoves[count++] = move;
  else if (!word.empty())
    searchMoves[count++] = move != MoveNone ? move : MoveNull;
}

}  // namespace

void follow_desktop_conventions(SearchLimits& limits) {
  limits.answerWithoutMove = true;
  limits.minimumDepth = 1;
  limits.unwindAtOnce = true;
  limits.pollPromptly = true;
  limits.stopInIterationTwo = true;
  limits.reportProgress = true;
}

bool go(UCI_Command& uip, const Position& root) {
  SearchLimits limits;
  // Each of these keywords takes the next word as a number; a missing word changes nothing.
  const struct {
    const char* keyword;
    int* field;
  } numbers[] = {
      {"wtime", &limits.time[White]},      {"btime", &limits.time[Black]}, {"winc", &limits.increment[White]},
      {"binc", &limits.increment[Black]}, {"movestogo", &limits.movesToGo}, {"depth", &limits.depth},
      {"nodes", &limits.nodes},            {"movetime", &limits.moveTime},    {"mate", &limits.mate},
      {"elo", &limits.elo},
  };
  // The game's "searchmoves" takes every remaining word; the standalone program's ends at a keyword.
  bool readingSearchMoves = false;
  int searchMoveCount = 0;
  std::string token;
  while (uip >> token) {
    if (readingSearchMoves && !(uip.uciConventions && is_go_keyword(token))) {
      add_search_move(uip, root, token, limits.searchMoves, searchMoveCount);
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
  // The desktop's limited strength is for play: analysis runs at full strength. The game names
  // its level's rating in the command instead.
  const bool analysis = limits.infinite || get_option_value_bool("UCI_AnalyseMode");
  if (!limits.elo && !analysis && get_option_value_bool("UCI_LimitStrength"))
    limits.elo = get_option_value_int("UCI_Elo");
  if (uip.uciConventions)
    follow_desktop_conventions(limits);
  SearchChannel channel(uip);
  return think(root, limits, search_option_values(), channel);
}
