/*
 * Rates each move by the winning chance it gives away and sums the results into counters that the
 * report card prints. add() builds a tally for the single move and passes it to merge(), so single
 * moves and whole tallies go through the same sums. Rates and ratios are worked out only when
 * read, from the merged counters.
 */
#include "tools/soak/move_quality.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

// The published fits of rated games: winning chance from centipawns, accuracy from the chance lost.
constexpr double WinSlope = 0.00368208;
constexpr double AccuracyScale = 103.1668, AccuracyDecay = 0.04354, AccuracyShift = 3.1669;
// Ten moves a side; an endgame once at most a rook and a minor piece a side are left (in pawns).
constexpr int OpeningPlies = 20;
constexpr int EndgameNonPawnMaterial = 16;

// Clamped at 0 because the move played may be valued above the best one. From 0 to -200 centipawns
// the chance falls from 50 to about 32.4, a loss of 17.6.
double lost_win_percent(int best, int played) { return std::max(0.0, win_percent(best) - win_percent(played)); }

double ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

double per_hundred(long part, long whole) { return whole ? 100.0 * part / whole : 0.0; }

}  // namespace

double win_percent(int centipawns) { return 50 + 50 * (2 / (1 + std::exp(-WinSlope * centipawns)) - 1); }

double move_accuracy(double winPercentLost) {
  // The raw curve dips below 0 for large losses: a loss of 100 gives about -1.8, clamped to 0.
  return std::clamp(AccuracyScale * std::exp(-AccuracyDecay * winPercentLost) - AccuracyShift, 0.0, 100.0);
}

GamePhase game_phase(int ply, int nonPawnMaterial) {
  // Material is tested first, so an early mass exchange counts as an endgame even before ply 20.
  if (nonPawnMaterial <= EndgameNonPawnMaterial)
    return GamePhase::Endgame;
  return ply < OpeningPlies ? GamePhase::Opening : GamePhase::Middlegame;
}

bool MoveQuality::needs_shallow_check(int best, int played) {
  return counted(best) && lost_win_percent(best, played) >= CheckedThreshold;
}

namespace {

// Every counter of a tally, so that merging two is one sum over this table.
constexpr auto Counters = std::make_tuple(
    &MoveQuality::moves, &MoveQuality::loss, &MoveQuality::blunders, &MoveQuality::balanced,
    &MoveQuality::balancedBlunders, &MoveQuality::behind, &MoveQuality::behindBlunders, &MoveQuality::materialBehind,
    &MoveQuality::materialBehindBlunders, &MoveQuality::phaseMoves, &MoveQuality::errors, &MoveQuality::accuracy,
    &MoveQuality::recoveryMoves, &MoveQuality::recoveryAccuracy, &MoveQuality::checkedErrors,
    &MoveQuality::shallowRefuted, &MoveQuality::searched, &MoveQuality::nodes);

template <typename T>
void add_into(T& to, const T& from) {
  to += from;
}
// Recurses one dimension at a time, so the errors table goes through its rows down to the scalar
// overload.
template <typename T, size_t N>
void add_into(T (&to)[N], const T (&from)[N]) {
  for (size_t i = 0; i < N; ++i)
    add_into(to[i], from[i]);
}

// The tally of one counted move alone.
MoveQuality tally_of(const JudgedMove& m) {
  MoveQuality one;
  const int lost = std::max(0, m.best - m.played);
  const bool blunder = MoveQuality::is_blunder(m.best, m.played);
  const double winLost = lost_win_percent(m.best, m.played);
  one.moves = 1;
  one.loss = lost;
  one.blunders = blunder;
  if (m.materialBalance <= MoveQuality::MaterialBehind) {
    one.materialBehind = 1;
    one.materialBehindBlunders = blunder;
  }
  // A best value between these bands, such as -200, or above 100 counts in neither; the material
  // counters above are independent of both.
  if (m.best <= MoveQuality::Behind) {
    one.behind = 1;
    one.behindBlunders = blunder;
  } else if (std::abs(m.best) <= MoveQuality::Balanced) {
    one.balanced = 1;
    one.balancedBlunders = blunder;
  }
  const int phase = int(m.phase);
  one.phaseMoves[phase] = 1;
  // The thresholds nest: a loss of 12 counts under 5 and 10 but not 15.
  for (int t = 0; t < MoveQuality::ThresholdCount; ++t)
    one.errors[phase][t] = winLost >= MoveQuality::Thresholds[t];
  one.accuracy = move_accuracy(winLost);
  if (m.afterOwnBlunder) {
    one.recoveryMoves = 1;
    one.recoveryAccuracy = one.accuracy;
  }
  // The same limit as in needs_shallow_check(), so the shallow values are read only for moves that
  // were due that check.
  if (winLost >= MoveQuality::CheckedThreshold) {
    one.checkedErrors = 1;
    one.shallowRefuted = lost_win_percent(m.shallowBest, m.shallowPlayed) >= MoveQuality::CheckedThreshold;
  }
  return one;
}

}  // namespace

void MoveQuality::add(const JudgedMove& m) {
  // A move from a decided position leaves every counter untouched, including moves.
  if (counted(m.best))
    merge(tally_of(m));
}

void MoveQuality::merge(const MoveQuality& q) {
  // searched and nodes stay 0 in a single move's tally, so add() never changes them.
  std::apply([&](auto... counter) { (add_into(this->*counter, q.*counter), ...); }, Counters);
}

double MoveQuality::collapse_ratio() const {
  // 6 blunders in 50 moves behind against 4 in 100 balanced give 0.12 / 0.04 = 3. Without balanced
  // blunders the result is 0, not infinity.
  return ratio(ratio(double(behindBlunders), double(behind)), ratio(double(balancedBlunders), double(balanced)));
}

double MoveQuality::recovery_ratio() const {
  // The overall average includes the recovery moves themselves.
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
