#ifndef VARNOK_ENGINE_SEARCH_SEARCH_INPUT_H
#define VARNOK_ENGINE_SEARCH_SEARCH_INPUT_H

class UCI_Command;

// The channel of the running search: "isready" arriving while it thinks is answered there.
void set_search_channel(UCI_Command* uip);

// The channel of a search or a perft for as long as it runs; lines kept back meanwhile
// go back to the program's input at its end.
class SearchChannelScope {
public:
  explicit SearchChannelScope(UCI_Command& uip) { set_search_channel(&uip); }
  ~SearchChannelScope() { set_search_channel(nullptr); }
  SearchChannelScope(const SearchChannelScope&) = delete;
  SearchChannelScope& operator=(const SearchChannelScope&) = delete;
};

#endif
