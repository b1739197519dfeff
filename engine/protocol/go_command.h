#ifndef VARNOK_ENGINE_PROTOCOL_GO_COMMAND_H
#define VARNOK_ENGINE_PROTOCOL_GO_COMMAND_H

class Position;
class UCI_Command;

// The "go" command: reads the limits from the rest of the line (also "elo N": play at that
// rating, as UCI_LimitStrength with UCI_Elo do on the desktop) and searches root.
// False when "quit" arrived during the search.
bool go(UCI_Command& uip, const Position& root);

#endif
