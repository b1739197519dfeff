#include "engine/protocol/go_command.h"

#include <algorithm>
#include <string>

#include "engine/core/movegen.h"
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

// "mate N": no mate takes fewer than one move, so such a limit is refused and the search
// keeps the others; one longer than the search could ever prove stands for any mate.
void read_mate_limit(UCI_Command& uip, SearchLimits& limits) {
  int moves;
  if (!(uip >> moves))
    return;
  if (moves < 1) {
    uip << note << "go mate " << moves << " refused: a mate takes at least one move" << endl;
    limits.mate = 0;
  } else
    limits.mate = std::min(moves, MaxMateMoves);
}

bool any_legal(const Position& root, const Move moves[]) {
  for (int i = 0; moves[i] != MoveNone; ++i)
    if (move_is_legal(root, moves[i]))
      return true;
  return false;
}

}  // namespace

void follow_desktop_conventions(SearchLimits& limits) {
  limits.answerWithoutMove = true;
  limits.minimumDepth = 1;
  limits.unwindAtOnce = true;
  limits.pollPromptly = true;
  limits.stopInAnyIteration = true;
  limits.reportProgress = true;
}

bool go(UCI_Command& uip, const Position& root) {
  SearchLimits limits;
  // Each of these keywords takes the next word as a number; a missing word changes nothing,
  // and one past the range of its field acts as the largest (or smallest) there is.
  const struct {
    const char* keyword;
    int* field;
  } numbers[] = {
      {"wtime", &limits.time[White]},      {"btime", &limits.time[Black]}, {"winc", &limits.increment[White]},
      {"binc", &limits.increment[Black]}, {"movestogo", &limits.movesToGo}, {"depth", &limits.depth},
      {"movetime", &limits.moveTime},      {"elo", &limits.elo},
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
    else if (token == "nodes")
      uip >> limits.nodes;
    else if (token == "mate")
      read_mate_limit(uip, limits);
    else
      for (const auto& number : numbers)
        if (token == number.keyword)
          uip >> *number.field;
  }
  limits.searchMoves[searchMoveCount] = MoveNone;
  // A GUI is told why it gets the null move; the game's channel stays silent.
  if (uip.uciConventions && searchMoveCount > 0 && !any_legal(root, limits.searchMoves))
    uip << note << "No legal move among the search moves" << endl;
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
