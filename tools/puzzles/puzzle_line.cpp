#include "tools/puzzles/puzzle_line.h"

#include <algorithm>

#include "tools/puzzles/board_facts.h"
#include "tools/puzzles/engine_probe.h"
#include "tools/puzzles/puzzle_rules.h"

namespace {

std::string fen_position(const std::string& fen) { return "fen " + fen; }

}  // namespace

std::optional<PuzzleLine> find_solution(const std::string& startFen, const LineSettings& settings) {
  // A side already well ahead wins by playing on, not by a puzzle.
  const int startLead = material_lead(startFen);
  if (startLead >= settings.cashedMaterial) return std::nullopt;

  PuzzleLine line;
  std::string fen = startFen;
  for (int solverMoves = 0; solverMoves < settings.maxSolverMoves; solverMoves++) {
    const std::vector<ScoredMove> best = best_moves(fen_position(fen), settings.depth, 2);
    if (best.empty()) return std::nullopt;
    if (solverMoves == 0) {
      line.mateIn = std::max(best[0].score.mateIn, 0);
      line.startCentipawns = best[0].score.centipawns;
    }
    // A mate the first search saw must stay in sight; a won position must stay won.
    if (line.mateIn ? best[0].score.mateIn <= 0 : best[0].score.centipawns < WinningCentipawns) return std::nullopt;
    if (!is_unique(best)) return std::nullopt;

    line.moves.push_back(best[0].move);
    fen = fen_after(fen, best[0].move);
    if (game_is_over(fen)) {
      if (line.mateIn) return line;
      return std::nullopt;  // stalemate
    }

    const std::vector<ScoredMove> reply = best_moves(fen_position(fen), settings.depth, 1);
    if (reply.empty()) return std::nullopt;
    const std::string afterReply = fen_after(fen, reply[0].move);
    // The lead is the solver's again once the opponent has replied.
    if (!line.mateIn && material_lead(afterReply) - startLead >= settings.cashedMaterial) return line;
    line.moves.push_back(reply[0].move);
    fen = afterReply;
  }
  return std::nullopt;
}
