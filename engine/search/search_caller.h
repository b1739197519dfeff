#ifndef VARNOK_ENGINE_SEARCH_SEARCH_CALLER_H
#define VARNOK_ENGINE_SEARCH_SEARCH_CALLER_H

#include "engine/core/types.h"
#include "engine/search/search_input.h"
#include "engine/search/search_sink.h"

// The option table's buttons a search notices; a press is used up when it is noticed.
enum class SearchButton { NewGame, ClearHash };

class SearchButtons {
public:
  virtual ~SearchButtons() = default;
  virtual bool pressed(SearchButton button) = 0;
};

// Whoever runs a search: it hears the search's events, feeds it input and owns the buttons.
class SearchCaller : public SearchSink, public SearchInput, public SearchButtons {};

// A caller that hears nothing and says nothing: searches run from code, and the helpers'
// and the idle main thread's caller.
class QuietSearchCaller : public SearchCaller {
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
