#ifndef VARNOK_TOOLS_PUZZLES_PUZZLE_RULES_H
#define VARNOK_TOOLS_PUZZLES_PUZZLE_RULES_H

// When a position is a puzzle and when a move of its solution is the only one, by the rules
// of lichess's public puzzle generator (its constants; the code is ours).

#include <vector>

#include "tools/puzzles/engine_probe.h"

// A clearly winning position: this many centipawns at least...
constexpr int WinningCentipawns = 200;
// ...reached by a jump in winning chances above this...
constexpr double CandidateJump = 0.6;
// ...or a forced mate. A move of the solution beats the second best by this much.
constexpr double UniqueMargin = 0.7;
// lichess's curve from centipawns to winning chances, in [-1, 1].
constexpr double WinningChanceSlope = 0.00368208;

double winning_chances(const EngineScore& score);

// The solver's view of the position before the opponent's move and after it.
bool is_candidate(const EngineScore& before, const EngineScore& after);

// `lines` best first, as best_moves gives them. One legal move is unique; so is a mate in
// one, since any mate solves it.
bool is_unique(const std::vector<ScoredMove>& lines);

#endif
