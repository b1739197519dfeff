#ifndef VARNOK_ENGINE_PROTOCOL_START_WORDS_H
#define VARNOK_ENGINE_PROTOCOL_START_WORDS_H

#include <string>
#include <vector>

class Position;

// Where the moves of a query start: "startpos", "fen" and the FEN's fields (the two move
// counts may be left out), or nothing for the kept position. Sets `pos` to it and `first` to
// the first word after it; false, with pos untouched, for a FEN that cannot be played.
bool read_start(const std::vector<std::string>& words, Position& pos, size_t& first);

#endif
