/*
 * Maps engine scores to winning chances, whose differences help decide whether a position becomes
 * a puzzle and whether its best move stands alone.
 */
#include "tools/puzzles/puzzle_rules.h"

#include <cmath>

double winning_chances(const EngineScore& score) {
  if (score.is_mate()) return score.mateIn > 0 ? 1.0 : -1.0;
  return 2.0 / (1.0 + std::exp(-WinningChanceSlope * score.centipawns)) - 1.0;
}

bool is_candidate(const EngineScore& before, const EngineScore& after) {
  if (after.mateIn > 0) return before.mateIn <= 0;
  // Going from 0 to 200 centipawns gains about 0.35, too little for a candidate.
  return after.centipawns >= WinningCentipawns && winning_chances(after) - winning_chances(before) > CandidateJump;
}

bool is_unique(const std::vector<ScoredMove>& lines) {
  if (lines.empty()) return false;
  if (lines.size() == 1 || lines[0].score.mateIn == 1) return true;
  return winning_chances(lines[0].score) - winning_chances(lines[1].score) >= UniqueMargin;
}
