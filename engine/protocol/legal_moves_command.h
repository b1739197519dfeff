#ifndef VARNOK_ENGINE_PROTOCOL_LEGAL_MOVES_COMMAND_H
#define VARNOK_ENGINE_PROTOCOL_LEGAL_MOVES_COMMAND_H

class UCI_Command;

// "legalmoves [square]": the legal moves of the kept position in coordinate text,
// sorted, on one line; with a square only the moves of the piece standing there.
void list_legal_moves(UCI_Command& channel);

#endif
