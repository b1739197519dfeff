#ifndef VARNOK_TOOLS_BOOK_POLYGLOT_WRITER_H
#define VARNOK_TOOLS_BOOK_POLYGLOT_WRITER_H

// Writing a book file in the Polyglot format: 16-byte big-endian entries of key, move,
// weight and learn data.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"

struct PolyglotEntry {
  Key key;
  Move move;  // no promotion; castling as the king taking its own rook, as the format has it
  uint16_t weight;
};

// Sorts the entries by key, the heaviest move of a key first, and writes them; false with
// a message when the file cannot be written.
bool write_polyglot_book(const std::string& path, std::vector<PolyglotEntry> entries, std::string& error);

#endif
