#ifndef VARNOK_ENGINE_SEARCH_SEARCH_STACK_H
#define VARNOK_ENGINE_SEARCH_SEARCH_STACK_H

#include "engine/core/types.h"

// One entry per ply of the current line. A node at ply p uses entry p and reads
// p - 1 (the move that led here) and p + 1 (the refutation of a null move).
struct SearchStack {
  Move currentMove;   // MoveNull during a null-move search; the table move after a table cut-off
  Move mateKiller;    // last move at this ply that mated at once
  Move threatMove;    // the opponent's best reply to a null move at this node
  Move excludedMove;  // left out during a singular-extension search
  Move bestMove;      // last move that raised alpha at this node
  Move killers[2];    // quiet cut-off moves of this ply, most recent first
  Depth reduction;    // late-move reduction of the move being searched
  Value eval;         // static evaluation; ValueNone when not computed (in check)
  bool skipNullMove;  // set by the parent to forbid (static) null-move pruning here

  void init();
  void initKillers();
};

// Entries of a search thread's stack: plies 0..PlyMax plus the two read ahead of the deepest node.
constexpr int SearchStackSize = PlyMax + 2;

// Nodes this deep are scored as draws, so that mate scores stay within PlyMax plies.
constexpr int PlyLimit = PlyMax - 1;

// Readies a stack of SearchStackSize entries for a search from its entry 0: nothing
// excluded, null moves allowed; the first entries cleared (every node clears the
// entries it reads ahead of itself).
void prepare_search_stack(SearchStack ss[]);

#endif
