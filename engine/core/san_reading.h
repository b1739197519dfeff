#ifndef VARNOK_ENGINE_CORE_SAN_READING_H
#define VARNOK_ENGINE_CORE_SAN_READING_H

// Reading moves written in standard algebraic notation (SAN): "e4", "Nbd7", "exd5",
// "R1e2", "O-O-O", "e8=Q+".

#include <string>

#include "engine/core/types.h"

class Position;

// The legal move of pos that the text names, or MoveNone when the text is malformed,
// names no legal move, or fits more than one. Check and mate marks and the annotation
// signs ! and ? are accepted and not verified.
Move move_from_san(const Position& pos, const std::string& san);

#endif
