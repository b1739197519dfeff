#include "engine/search/search.h"

#include "engine/core/key_prefetch.h"
#include "engine/platform/platform.h"
#include "engine/search/search_params.h"
#include "engine/search/tt.h"

SearchControl Control;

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

void init_search() {
  init_search_tables();
  set_key_prefetch_hook([](Key key) { prefetch(reinterpret_cast<const char*>(TT.first_entry(key))); });
}
