#ifndef VARNOK_ENGINE_SEARCH_SEARCH_INPUT_H
#define VARNOK_ENGINE_SEARCH_SEARCH_INPUT_H

#include "engine/platform/platform.h"

// The words that matter to a running search; the caller reads and parses its input.
enum class InputEvent { None, Stop, PonderHit, QuitProgram, EndOfInput };

class SearchInput {
public:
  virtual ~SearchInput() = default;
  // False where nothing can arrive at all: waiting for "stop" would never end.
  virtual bool attached() = 0;
  virtual bool event_pending() = 0;
  // Blocks for the next event.
  virtual InputEvent next_event() = 0;
  // Milliseconds on the clock the search's time limits follow; only differences count.
  // The system's, unless the caller keeps its own (tests drive a search's time so).
  virtual int now() { return get_system_time(); }
};

#endif
