#ifndef VARNOK_ENGINE_SEARCH_ROOT_MOVES_H
#define VARNOK_ENGINE_SEARCH_ROOT_MOVES_H

#include <cstdint>
#include <memory>

#include "engine/core/types.h"
#include "engine/search/search_limits.h"
#include "engine/search/search_stack.h"

class Position;
struct SearchThread;

struct RootMove {
  Move move;
  Value score;  // of the latest search of the move; -ValueInfinite when it failed low
  uint64_t nodes;
  uint64_t cumulativeNodes;
  // Beta cut-off depth sums of the root side to move and of the opponent while the move was searched.
  int64_t ourBeta;
  int64_t theirBeta;
  Move pv[SearchStackSize];  // starts with the move itself, ends with MoveNone
};

// Copies a line up to and including its terminating MoveNone.
void copy_pv(Move to[], const Move from[]);

// Every legal root move with its score, node counts and principal variation.
class RootMoveList {
public:
  // searchMoves ends with MoveNone; an empty list means all moves. Scores each move
  // by a quiescence search and sorts the list; a stopped search leaves the moves it did
  // not score at -ValueInfinite.
  RootMoveList(SearchThread& th, Position& pos, const Move searchMoves[]);

  int size() const { return count; }
  RootMove& operator[](int i) { return moves[i]; }
  const RootMove& operator[](int i) const { return moves[i]; }

  // Sorts entries 0..n: better score first; on equal scores the move that gave the
  // opponent more cut-off depth, and on a complete tie the later move, comes first.
  void sort_multipv(int n);
  void sort() { sort_multipv(count - 1); }

private:
  static constexpr int Capacity = MaxSearchMoves;

  std::unique_ptr<RootMove[]> moves;
  int count = 0;
};

#endif
