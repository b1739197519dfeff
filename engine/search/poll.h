#ifndef VARNOK_ENGINE_SEARCH_POLL_H
#define VARNOK_ENGINE_SEARCH_POLL_H

#include "engine/search/search_control.h"
#include "engine/search/search_thread.h"

class SearchInput;

// Periodic check of the clock, the limits and pending input during th's search.
void poll(SearchThread& th);
// Counts a node towards the next poll and polls when it is due. Every node counts, the
// quiescence search's too: a quick-score or quiescence tree can run to millions of nodes.
inline void poll_now_and_then(SearchThread& th) {
  if (++th.NodesSincePoll > Control.NodesBetweenPolls) {
    th.NodesSincePoll = 0;
    poll(th);
  }
}
// Handles an event that arrived from the caller's input during a search or perft: "stop",
// "quit" and the end of input set AbortSearch (the last two also Quit), others wait for the
// search's end.
void poll_input(SearchInput& input);
// Holds a finished "infinite" or ponder search until "stop", "ponderhit" or "quit";
// returns at once when nothing can arrive from the caller.
void wait_for_stop_or_ponderhit(SearchInput& input);

#endif
