#ifndef VARNOK_TOOLS_BOOK_OPENING_NAMES_TABLE_H
#define VARNOK_TOOLS_BOOK_OPENING_NAMES_TABLE_H

// The game's table of opening names: for every position a named line ends in, its ECO code
// and name. The text's first line is "deepest <plies>", the longest line's length; then one
// row a position, sorted by its key (game/opening_names.h), in hexadecimal: the key, the ECO
// code and the name, tab-separated. A position several lines end in takes
// the name of the shortest of them, and of the first read among equals.

#include <string>
#include <vector>

#include "tools/book/opening_lines.h"

// False with a message when a line holds a move that is not legal.
bool opening_names_table(const std::vector<OpeningLine>& lines, std::string& table, std::string& error);

#endif
