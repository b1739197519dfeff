#include "engine/search/search_stack.h"

void SearchStack::init() {
  currentMove = threatMove = bestMove = MoveNone;
  reduction = DepthZero;
  eval = ValueNone;
}

void SearchStack::initKillers() {
  mateKiller = killers[0] = killers[1] = MoveNone;
}

void prepare_search_stack(SearchStack ss[]) {
  // The root's entry and the two read ahead of it by the first node below the root.
  constexpr int ClearedEntries = 3;
  for (int i = 0; i < SearchStackSize; ++i) {
    ss[i].excludedMove = MoveNone;
    ss[i].skipNullMove = false;
  }
  for (int i = 0; i < ClearedEntries; ++i) {
    ss[i].init();
    ss[i].initKillers();
  }
}
