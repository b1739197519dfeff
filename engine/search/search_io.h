#ifndef VARNOK_ENGINE_SEARCH_SEARCH_IO_H
#define VARNOK_ENGINE_SEARCH_SEARCH_IO_H

#include "engine/core/types.h"
#include "engine/search/search_input.h"
#include "engine/search/search_options.h"
#include "engine/search/search_sink.h"

// Whoever runs a search: it hears the search's events, feeds it input and owns the buttons.
class SearchCaller : public SearchSink, public SearchInput, public SearchButtons {};

// A caller that hears nothing and says nothing: searches run from code, and the helpers'
// and the idle main thread's caller.
class QuietSearchIo : public SearchCaller {
public:
  void iteration(int) override {}
  void quick_scores(Value, Move) override {}
  void pv_line(int, int, Value, ValueBound, const Move[]) override {}
  void current_move(Move, int) override {}
  void progress() override {}
  void summary() override {}
  void no_legal_move(bool) override {}
  void best_move(Move, Move) override {}
  bool attached() override { return false; }
  bool event_pending() override { return false; }
  InputEvent next_event() override { return InputEvent::EndOfInput; }
  bool pressed(SearchButton) override { return false; }
};

#endif
