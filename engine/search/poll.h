#ifndef VARNOK_ENGINE_SEARCH_POLL_H
#define VARNOK_ENGINE_SEARCH_POLL_H

class SearchInput;
struct SearchThread;

// Periodic check of the clock, the limits and pending input during th's search.
void poll(SearchThread& th);
// Handles an event that arrived from the caller's input during a search or perft: "stop" and
// "quit" set AbortSearch ("quit" also Quit), others wait for the search's end.
void poll_input(SearchInput& input);
// Holds a finished "infinite" or ponder search until "stop", "ponderhit" or "quit";
// returns at once when nothing can arrive from the caller.
void wait_for_stop_or_ponderhit(SearchInput& input);

#endif
