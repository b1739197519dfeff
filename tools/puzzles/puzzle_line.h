#ifndef VARNOK_TOOLS_PUZZLES_PUZZLE_LINE_H
#define VARNOK_TOOLS_PUZZLES_PUZZLE_LINE_H

// The solution of a candidate: the solver's unique moves and the opponent's best replies,
// until the advantage is cashed (material won, or mate).

#include <optional>
#include <string>
#include <vector>

struct LineSettings {
  int depth = 10;           // of every search of the line
  int maxSolverMoves = 8;   // a longer line is no puzzle a player solves
  int cashedMaterial = 2;   // pawns won, counted after the opponent's reply
};

struct PuzzleLine {
  std::vector<std::string> moves;  // solver, opponent, ..., solver; coordinate text
  int mateIn = 0;                  // of the start position, 0 when no mate
  int startCentipawns = 0;         // the solver's lead at the start, when no mate
};

// `fen` has the solver to move. Nothing when some solver move is not the only good one
// before the advantage is cashed, when the line runs too long, or when the solver is
// already up material (no puzzle then).
std::optional<PuzzleLine> find_solution(const std::string& fen, const LineSettings& settings);

#endif
