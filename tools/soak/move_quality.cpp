#include "tools/soak/move_quality.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The published fits of rated games: winning chance from centipawns, accuracy from the chance lost.
constexpr double WinSlope = 0.00368208;
constexpr double AccuracyScale = 103.1668, AccuracyDecay = 0.04354, AccuracyShift = 3.1669;
// Ten moves a side; an endgame once at most a rook and a minor piece a side are left (in pawns).
constexpr int OpeningPlies = 20;
constexpr int EndgameNonPawnMaterial = 16;

double lost_win_percent(int best, int played) { return std::max(0.0, win_percent(best) - win_percent(played)); }

double ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

double per_hundred(long part, long whole) { return whole ? 100.0 * part / whole : 0.0; }

}  // namespace

double win_percent(int centipawns) { return 50 + 50 * (2 / (1 + std::exp(-WinSlope * centipawns)) - 1); }

double move_accuracy(double winPercentLost) {
  return std::clamp(AccuracyScale * std::exp(-AccuracyDecay * winPercentLost) - AccuracyShift, 0.0, 100.0);
}

GamePhase game_phase(int ply, int nonPawnMaterial) {
  if (nonPawnMaterial <= EndgameNonPawnMaterial)
    return GamePhase::Endgame;
  return ply < OpeningPlies ? GamePhase::Opening : GamePhase::Middlegame;
}

bool MoveQuality::needs_shallow_check(int best, int played) {
  return counted(best) && lost_win_percent(best, played) >= CheckedThreshold;
}

void MoveQuality::add(const JudgedMove& m) {
  if (!counted(m.best))
    return;
  const int lost = std::max(0, m.best - m.played);
  const bool blunder = lost >= Blunder;
  moves++;
  loss += lost;
  blunders += blunder;
  if (m.materialBalance <= MaterialBehind) {
    materialBehind++;
    materialBehindBlunders += blunder;
  }
  if (m.best <= Behind) {
    behind++;
    behindBlunders += blunder;
  } else if (std::abs(m.best) <= Balanced) {
    balanced++;
    balancedBlunders += blunder;
  }
  const double winLost = lost_win_percent(m.best, m.played);
  const int phase = int(m.phase);
  phaseMoves[phase]++;
  for (int t = 0; t < ThresholdCount; ++t)
    errors[phase][t] += winLost >= Thresholds[t];
  accuracy += move_accuracy(winLost);
  if (m.afterOwnBlunder) {
    recoveryMoves++;
    recoveryAccuracy += move_accuracy(winLost);
  }
  if (winLost >= CheckedThreshold) {
    checkedErrors++;
    shallowRefuted += lost_win_percent(m.shallowBest, m.shallowPlayed) >= CheckedThreshold;
  }
}

void MoveQuality::merge(const MoveQuality& q) {
  moves += q.moves;
  loss += q.loss;
  blunders += q.blunders;
  balanced += q.balanced;
  balancedBlunders += q.balancedBlunders;
  behind += q.behind;
  behindBlunders += q.behindBlunders;
  materialBehind += q.materialBehind;
  materialBehindBlunders += q.materialBehindBlunders;
  for (int p = 0; p < int(GamePhase::Count); ++p) {
    phaseMoves[p] += q.phaseMoves[p];
    for (int t = 0; t < ThresholdCount; ++t)
      errors[p][t] += q.errors[p][t];
  }
  accuracy += q.accuracy;
  recoveryMoves += q.recoveryMoves;
  recoveryAccuracy += q.recoveryAccuracy;
  checkedErrors += q.checkedErrors;
  shallowRefuted += q.shallowRefuted;
  searched += q.searched;
  nodes += q.nodes;
}

double MoveQuality::collapse_ratio() const {
  return ratio(ratio(double(behindBlunders), double(behind)), ratio(double(balancedBlunders), double(balanced)));
}

double MoveQuality::recovery_ratio() const {
  return ratio(ratio(recoveryAccuracy, double(recoveryMoves)), ratio(accuracy, double(moves)));
}

std::string report_card_header() {
  return "| UCI_Elo | errors per 100 moves >= 5/10/15 Win%: opening | middlegame | endgame | moves by phase | "
         "collapse ratio | recovery ratio (moves) | errors a 2-ply search sees |\n|---|---|---|---|---|---|---|---|\n";
}

std::string report_card_row(int elo, const MoveQuality& q) {
  std::string row = "| " + std::to_string(elo) + " |";
  char cell[96];
  for (int p = 0; p < int(GamePhase::Count); ++p) {
    std::snprintf(cell, sizeof cell, " %.1f / %.1f / %.1f |", per_hundred(q.errors[p][0], q.phaseMoves[p]),
                  per_hundred(q.errors[p][1], q.phaseMoves[p]), per_hundred(q.errors[p][2], q.phaseMoves[p]));
    row += cell;
  }
  std::snprintf(cell, sizeof cell, " %ld / %ld / %ld | %.2f | %.2f (%ld) | %.0f%% of %ld |\n", q.phaseMoves[0],
                q.phaseMoves[1], q.phaseMoves[2], q.collapse_ratio(), q.recovery_ratio(), q.recoveryMoves,
                per_hundred(q.shallowRefuted, q.checkedErrors), q.checkedErrors);
  return row + cell;
}
