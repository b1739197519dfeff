#ifndef VARNOK_TOOLS_BOOK_OPENING_TREE_H
#define VARNOK_TOOLS_BOOK_OPENING_TREE_H

// The positions and moves that named opening lines pass through, with the number of
// lines behind each move. Positions are told apart by their Polyglot key, so lines that
// transpose into each other add up.

#include <map>
#include <string>

#include "engine/core/types.h"
#include "tools/book/opening_lines.h"

struct TreePosition {
  std::string fen;  // as reached in the fewest moves, for searching it
  int ply = 0;      // fewest moves from the start position
  std::map<Move, int> lines;  // how many named lines play each move here
};

class OpeningTree {
public:
  // Counts the line's first maxPlies moves; false with a message when a move cannot be
  // read, in which case nothing of the line is counted.
  bool add_line(const OpeningLine& line, int maxPlies, std::string& error);

  const std::map<Key, TreePosition>& positions() const { return tree; }

private:
  std::map<Key, TreePosition> tree;
};

#endif
