#ifndef VARNOK_ENGINE_PROTOCOL_GAME_QUERIES_H
#define VARNOK_ENGINE_PROTOCOL_GAME_QUERIES_H

#include <string>

class UCI_Command;

// The verbs the game adds to the interpreter's own: "outcome", "bookmove", "pgn",
// "legalmoves", "san".
// False when the verb is none of them.
bool handle_game_query(const std::string& verb, UCI_Command& channel);

#endif
