#ifndef VARNOK_ENGINE_CORE_NOTATION_H
#define VARNOK_ENGINE_CORE_NOTATION_H

// Moves and scores as text: coordinate moves ("e2e4", "e7e8q") and "cp"/"mate" scores.

#include <string>

#include "engine/core/types.h"

class Position;

std::string move_to_string(Move m);
// The move the text names in pos, by shape only (legality is the caller's test);
// MoveNone when the text names no move on the board.
Move move_from_string(const Position& pos, const std::string& text);
std::string value_to_string(Value v);

#endif
