#ifndef VARNOK_TOOLS_BOOK_VETTING_H
#define VARNOK_TOOLS_BOOK_VETTING_H

// Judging book moves by the engine's own fixed-depth search, so that the book never
// walks into a line the engine itself refutes.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/types.h"

// Value of a mate, in centipawns, above any material count.
constexpr int MateCentipawns = 100000;

struct MoveVerdict {
  Move move;
  int value;  // centipawns for the side that plays the move, from the deepest search of it
  bool kept;
};

class MoveVetter {
public:
  // marginCp: how far in centipawns a move may fall behind the best one and still be kept.
  MoveVetter(int searchDepth, int marginCp) : depth(searchDepth), margin(marginCp) {}

  // Each move searched from the position after it and measured against the best of these
  // and of the engine's own choice in fen; one that falls behind by more than the margin
  // is dropped only if a deeper search of both confirms it. Every search starts from a
  // new game and an empty table, so a verdict does not depend on what was vetted before.
  // The engine must have been started. Empty when a search gives no score.
  std::optional<std::vector<MoveVerdict>> vet(const std::string& fen, const std::vector<Move>& moves) const;

private:
  std::optional<int> value_after(const std::string& fen, Move m, int searchDepth) const;

  int depth;
  int margin;
};

#endif
