#ifndef VARNOK_ENGINE_PROTOCOL_BOARD_COMMANDS_H
#define VARNOK_ENGINE_PROTOCOL_BOARD_COMMANDS_H

class UCI_Command;

// "legalmoves [square]": the legal moves of the kept position in coordinate text,
// sorted, on one line; with a square only the moves of the piece standing there.
void list_legal_moves(UCI_Command& channel);

// "san [startpos] <moves>": the moves, played in turn from the kept position (or from
// the initial one after "startpos"), written in short algebraic notation on one line.
// The kept position does not change.
void write_san(UCI_Command& channel);

// "fromsan [startpos] <moves>": the reverse, moves in short algebraic notation (as a PGN
// file holds them) written in coordinate text.
void read_san(UCI_Command& channel);

#endif
