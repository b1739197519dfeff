#ifndef VARNOK_ENGINE_SEARCH_SEARCH_INPUT_H
#define VARNOK_ENGINE_SEARCH_SEARCH_INPUT_H

// The words that matter to a running search; the caller reads and parses its input.
enum class InputEvent { None, Stop, PonderHit, QuitProgram, EndOfInput };

class SearchInput {
public:
  virtual ~SearchInput() = default;
  // False where nothing can arrive at all (the game): waiting for "stop" would never end.
  virtual bool attached() = 0;
  virtual bool event_pending() = 0;
  // Blocks for the next event.
  virtual InputEvent next_event() = 0;
};

#endif
