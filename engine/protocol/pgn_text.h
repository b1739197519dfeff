#ifndef VARNOK_ENGINE_PROTOCOL_PGN_TEXT_H
#define VARNOK_ENGINE_PROTOCOL_PGN_TEXT_H

#include <string>

#include "engine/core/types.h"

class Position;
class UCI_Command;

// The legal move m of pos in standard algebraic notation, check and mate marks included.
std::string move_to_san(const Position& pos, Move m);

// "pgn [fen <FEN>] <coordinate moves>": the moves played from the initial position (or the
// FEN's), answered as one line "pgn " and numbered PGN movetext ("pgn 1. e4 e5 2. Nf3"; from
// a FEN with Black to move at move 12, "pgn 12... Nf6 13. e4"). A word that is no
// legal move is answered "<word>: illegal move" instead. The kept position is untouched.
void print_pgn_movetext(UCI_Command& channel);

#endif
