#ifndef VARNOK_ENGINE_PROTOCOL_SAN_COMMAND_H
#define VARNOK_ENGINE_PROTOCOL_SAN_COMMAND_H

class UCI_Command;

// "san [startpos | fen <FEN>] <moves>": the moves, played in turn from the kept position
// (or from the initial one after "startpos", or the FEN's), written in short algebraic notation on one line.
// The kept position does not change.
void write_san(UCI_Command& channel);

// "fromsan [startpos | fen <FEN>] <moves>": the reverse, moves in short algebraic notation (as a PGN
// file holds them) written in coordinate text.
void read_san(UCI_Command& channel);

#endif
