#include "engine/search/root_moves.h"

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/search/quiescence.h"
#include "engine/search/search_control.h"
#include "engine/search/search_thread.h"

namespace {

bool is_searched(Move m, const Move searchMoves[]) {
  if (searchMoves[0] == MoveNone)
    return true;
  for (int i = 0; searchMoves[i] != MoveNone; ++i)
    if (searchMoves[i] == m)
      return true;
  return false;
}

// Whether k belongs in front of p.
bool goes_before(const RootMove& k, const RootMove& p) {
  return p.score < k.score || (p.score == k.score && p.theirBeta <= k.theirBeta);
}

}  // namespace

void copy_pv(Move to[], const Move from[]) {
  int i = 0;
  while ((to[i] = from[i]) != MoveNone)
    ++i;
}

RootMoveList::RootMoveList(SearchThread& th, Position& pos, const Move searchMoves[])
    : moves(new RootMove[Capacity]()) {
  std::unique_ptr<SearchStack[]> ss(new SearchStack[SearchStackSize]());
  MoveStack mlist[MaxMovesPerPosition];
  StateInfo st;

  const MoveStack* last = generate_moves(pos, mlist, false);
  for (const MoveStack* cur = mlist; cur != last; ++cur) {
    if (!is_searched(cur->move, searchMoves))
      continue;
    RootMove& rm = moves[count++];
    rm.move = cur->move;
    rm.pv[0] = rm.move;
    rm.pv[1] = MoveNone;
    // Once the search is stopped the moves left unscored (and the one cut short) rank last:
    // the list still holds every move, so there is always one to play.
    rm.score = -ValueInfinite;
    if (Control.AbortSearch)
      continue;
    prepare_search_stack(ss.get());
    pos.do_move(rm.move, st);
    const Value score = -qsearch<PV>(th, pos, &ss[1], -ValueInfinite, ValueInfinite, DepthZero, 1);
    pos.undo_move(rm.move);
    if (!Control.AbortSearch)
      rm.score = score;
  }
  sort();
}

void RootMoveList::sort_multipv(int n) {
  for (int k = 1; k <= n; ++k) {
    const RootMove entry = moves[k];
    int j = k;
    for (; j > 0 && goes_before(entry, moves[j - 1]); --j)
      moves[j] = moves[j - 1];
    moves[j] = entry;
  }
}
