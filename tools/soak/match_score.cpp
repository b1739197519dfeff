/*
 * Turns win, draw and loss counts into an Elo difference and a 95% margin, taken from the spread
 * of the games' points.
 */
#include "tools/soak/match_score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double MatchScore::score() const { return games() ? (wins + 0.5 * draws) / games() : 0.5; }

double elo_from_score(double s) {
  if (s <= 0)
    return -INFINITY;
  if (s >= 1)
    return INFINITY;
  return 400.0 * std::log10(s / (1.0 - s));
}

EloEstimate estimate_elo(const MatchScore& m) {
  const double s = m.score();
  const int n = m.games();
  const double elo = elo_from_score(s);
  // No games give Elo 0 and a clean sweep infinite Elo, both with an infinite margin.
  if (n == 0 || std::isinf(elo))
    return {elo, INFINITY};
  const double variance =
      (m.wins * (1 - s) * (1 - s) + m.draws * (0.5 - s) * (0.5 - s) + m.losses * s * s) / n;
  const double spread = 1.96 * std::sqrt(variance / n);
  // One win and one draw score 0.75 with spread 0.35: the upper end is cut to 1, so the margin is
  // infinite.
  const double low = elo_from_score(std::max(0.0, s - spread));
  const double high = elo_from_score(std::min(1.0, s + spread));
  return {elo, (high - low) / 2};
}

std::string match_summary(const MatchScore& m) {
  const EloEstimate e = estimate_elo(m);
  char text[160];
  std::snprintf(text, sizeof text, "W %d D %d L %d, score %.1f%%, Elo %+.1f +- %.1f (95%%)", m.wins, m.draws,
                m.losses, 100 * m.score(), e.elo, e.margin);
  return text;
}
