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
  // The standalone program's searches: prompt polling, clock limits from iteration 2 on,
  // an answer even without a legal move.
  bool uciConventions = false;
  // The rating to play at, StrengthModel's; 0 is full strength.
  int elo = 0;
  // Ends with MoveNone; an empty list means all moves.
  Move searchMoves[MaxSearchMoves] = {MoveNone};
};

#endif
