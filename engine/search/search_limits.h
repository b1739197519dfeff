#ifndef VARNOK_ENGINE_SEARCH_SEARCH_LIMITS_H
#define VARNOK_ENGINE_SEARCH_SEARCH_LIMITS_H

#include <cstdint>

#include "engine/core/types.h"

// Room for the "searchmoves" of one command, the terminating MoveNone included.
constexpr int MaxSearchMoves = 500;
// The longest mate the search can prove within its ply limit; any mate found is at most this.
constexpr int MaxMateMoves = PlyMax / 2;

// What one search may do, as the "go" command gives it. Times in milliseconds; time and
// increment are indexed by colour; zero means no such limit.
struct SearchLimits {
  int time[2] = {0, 0};
  int increment[2] = {0, 0};
  int movesToGo = 0;
  int depth = 0;
  int64_t nodes = 0;
  int moveTime = 0;
  // > 0: the search ends once a mate in that many moves is proved; at most MaxMateMoves.
  int mate = 0;
  bool infinite = false;
  bool ponder = false;
  // What callers need differently; the defaults suit one that only waits for the move.
  // Without a legal move, say so and answer with the null move: an interface waits for "bestmove".
  bool answerWithoutMove = false;
  // A depth limit below this is raised to it; iteration 1 is the root moves' quick scores.
  int minimumDepth = 2;
  // An aborted search leaves every node at once, so that a node limit holds closely;
  // otherwise nodes run through their remaining moves, each returning at once.
  bool unwindAtOnce = false;
  // The clock and the input are looked at about every millisecond (every node under a node limit).
  bool pollPromptly = false;
  // A clock or a node limit may end any iteration, the quick scores too: a tiny clock must not
  // flag, and on some positions the quick scores alone take millions of nodes. Otherwise the
  // first two iterations always complete.
  bool stopInAnyIteration = false;
  // Progress (the table's fill, the speed) reported once a second.
  bool reportProgress = false;
  // The rating to play at, StrengthModel's; 0 is full strength.
  int elo = 0;
  // Ends with MoveNone; an empty list means all moves.
  Move searchMoves[MaxSearchMoves] = {MoveNone};
};

#endif
