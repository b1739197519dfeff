#ifndef VARNOK_TOOLS_PUZZLES_ENGINE_PROBE_H
#define VARNOK_TOOLS_PUZZLES_ENGINE_PROBE_H

// The engine in this process, asked the questions a puzzle maker has: the best lines of a
// position at a depth, and the move a strength level plays there. Every question starts
// from a new game and an empty table, so that the answer depends on the position alone.

#include <cstdint>
#include <string>
#include <vector>

// A score from the side to move's view: a mate in so many moves (negative: being mated),
// otherwise centipawns.
struct EngineScore {
  int centipawns = 0;
  int mateIn = 0;
  bool is_mate() const { return mateIn != 0; }
};

struct ScoredMove {
  std::string move;  // coordinate text, "e7e8q"
  EngineScore score;
};

// `position` is what follows "position" in the command: "fen ... moves ...". Best first;
// at most `lines` moves, fewer when the position has fewer.
std::vector<ScoredMove> best_moves(const std::string& position, int depth, int lines);

// The move a player of the rating chooses, drawing its errors from the seed.
std::string level_move(const std::string& position, int elo, uint64_t seed);

#endif
