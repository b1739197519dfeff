#include "tools/soak/anchor_fit.h"

#include <cmath>

namespace {

constexpr double OffsetLimit = 4000;
constexpr double Precision = 1e-6;

double expected(double gap) { return 1 / (1 + std::pow(10.0, -gap / 400)); }

// A score with half a point moved from a clean sweep to a draw, so that it has a finite Elo.
MatchScore short_of_sweep(MatchScore s) {
  if (s.games() && s.draws == 0 && (s.wins == 0 || s.losses == 0)) {
    s.draws += 1;
    (s.wins ? s.wins : s.losses) -= 1;
  }
  return s;
}

}  // namespace

OffsetFit fit_offset(const std::vector<AnchorMatch>& matches) {
  OffsetFit fit;
  int games = 0;
  double points = 0;
  for (const AnchorMatch& m : matches) {
    games += m.score.games();
    points += m.score.wins + 0.5 * m.score.draws;
  }
  if (games == 0)
    return fit;
  if (points == 0 || points == games) {
    fit.bound = true;
    points += points == 0 ? 0.5 : -0.5;
  }
  // The likelihood's slope is the points scored less the points expected, which rise with the
  // offset: halve the interval until they meet.
  auto points_expected = [&](double offset) {
    double sum = 0;
    for (const AnchorMatch& m : matches)
      sum += m.score.games() * expected(m.rowRating + offset - m.published);
    return sum;
  };
  double low = -OffsetLimit, high = OffsetLimit;
  while (high - low > Precision) {
    const double mid = (low + high) / 2;
    (points_expected(mid) < points ? low : high) = mid;
  }
  fit.offset = (low + high) / 2;

  // Sandwich variance: the squared deviations of the games' points over the squared slope.
  double spread = 0, slope = 0;
  for (const AnchorMatch& m : matches) {
    const MatchScore s = fit.bound ? short_of_sweep(m.score) : m.score;
    const double e = expected(m.rowRating + fit.offset - m.published);
    spread += s.wins * (1 - e) * (1 - e) + s.draws * (0.5 - e) * (0.5 - e) + s.losses * e * e;
    slope += s.games() * e * (1 - e) * std::log(10.0) / 400;
  }
  fit.margin = 1.96 * std::sqrt(spread) / slope;
  return fit;
}

double anchor_disagreement(const std::vector<AnchorMatch>& matches, double offset) {
  if (matches.size() < 2)
    return 0;
  double chiSquare = 0;
  for (const AnchorMatch& m : matches) {
    const EloEstimate r = anchor_residual(m, offset);
    chiSquare += std::pow(r.elo / (r.margin / 1.96), 2);
  }
  return std::sqrt(chiSquare / double(matches.size() - 1));
}

EloEstimate anchor_residual(const AnchorMatch& match, double offset) {
  const EloEstimate gap = estimate_elo(short_of_sweep(match.score));
  return {match.rowRating + offset - gap.elo - match.published, gap.margin};
}
