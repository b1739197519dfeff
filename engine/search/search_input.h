#ifndef VARNOK_ENGINE_SEARCH_SEARCH_INPUT_H
#define VARNOK_ENGINE_SEARCH_SEARCH_INPUT_H

class UCI_Command;

// The channel of the running search: "isready" arriving while it thinks is answered there.
void set_search_channel(UCI_Command* uip);

#endif
