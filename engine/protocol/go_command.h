#ifndef VARNOK_ENGINE_PROTOCOL_GO_COMMAND_H
#define VARNOK_ENGINE_PROTOCOL_GO_COMMAND_H

class Position;
class UCI_Command;
struct SearchLimits;

// A desktop interface waits for "bestmove" whatever happens, expects a node limit and a tiny
// clock to hold closely, counts depth 1 as the quick scores and shows progress lines.
void follow_desktop_conventions(SearchLimits& limits);

// The "go" command: reads the limits from the rest of the line (also "elo N": play at that
// rating, as UCI_LimitStrength with UCI_Elo do on the desktop) and searches root.
// False when "quit" arrived during the search.
bool go(UCI_Command& uip, const Position& root);

#endif
