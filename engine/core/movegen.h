#ifndef VARNOK_ENGINE_CORE_MOVEGEN_H
#define VARNOK_ENGINE_CORE_MOVEGEN_H

// Pseudo-legal move generation in fixed orders (move ordering breaks ties by them) and
// the two legality tests. Every generator writes into a caller-supplied array with room
// for MaxMovesPerPosition moves and returns the end of what it wrote.

#include <cstdint>

#include "engine/core/position.h"
#include "engine/core/types.h"

// Captures, en-passant captures and queen promotions, also non-capturing ones.
MoveStack* generate_captures(const Position& pos, MoveStack* mlist);
// Quiet moves, under-promotions (also capturing ones) and castling.
MoveStack* generate_noncaptures(const Position& pos, MoveStack* mlist);
// Moves that may get the side to move out of check; only called in check.
MoveStack* generate_evasions(const Position& pos, MoveStack* mlist);
// Quiet checks and knight promotions; only called when not in check.
MoveStack* generate_non_capture_checks(const Position& pos, MoveStack* mlist);
// All moves; only the legal ones unless pseudoLegal is set.
MoveStack* generate_moves(const Position& pos, MoveStack* mlist, bool pseudoLegal = false);

// Legality of any move, by generating and searching.
bool move_is_legal(const Position& pos, Move m);
// The same answer without generating (except for castling and en passant).
bool move_is_legal(const Position& pos, Move m, Bitboard pinned);

// Leaves of the legal-move tree of the given depth in plies, every inner move made and
// unmade; the last ply is counted from the legal-move list.
uint64_t perft_count(Position& pos, int depth);

#endif
