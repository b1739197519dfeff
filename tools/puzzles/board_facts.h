#ifndef VARNOK_TOOLS_PUZZLES_BOARD_FACTS_H
#define VARNOK_TOOLS_PUZZLES_BOARD_FACTS_H

// What the puzzle maker asks of a position given as FEN.

#include <string>

// The position after a move given as coordinate text; empty when the move is not legal.
std::string fen_after(const std::string& fen, const std::string& move);
// The side to move's lead in the points players count (pawn 1, minor piece 3, rook 5,
// queen 9); 0 when the position cannot be read.
int material_lead(const std::string& fen);
// The coordinate text of a move written in SAN; empty when it names no legal move.
std::string move_from_san_text(const std::string& fen, const std::string& san);
// Checkmate, stalemate, or a position that cannot be read.
bool game_is_over(const std::string& fen);
// The number of pieces other than kings and pawns, both sides together.
int piece_count(const std::string& fen);

#endif
