#include "tools/puzzles/puzzle_rating.h"

#include <cmath>

namespace {

constexpr double EloScale = 400;
const double Ln10 = std::log(10.0);

// The chance that a player of `player` solves a puzzle of `puzzle`.
double solve_chance(double player, double puzzle) { return 1 / (1 + std::pow(10, (puzzle - player) / EloScale)); }

// The derivative of the log-likelihood in the puzzle's rating, and its information.
void score(const std::vector<SolveTry>& tries, double r, double& slope, double& information) {
  slope = 0;
  information = 0;
  auto add = [&](double player, double outcome, double weight) {
    const double p = solve_chance(player, r);
    slope += weight * (p - outcome) * Ln10 / EloScale;
    information += weight * p * (1 - p) * (Ln10 / EloScale) * (Ln10 / EloScale);
  };
  add(PriorRating, 0.5, 1);
  for (const SolveTry& t : tries) add(t.rating, t.solved ? 1 : 0, 1);
}

}  // namespace

FittedRating fit_puzzle_rating(const std::vector<SolveTry>& tries) {
  // The log-likelihood is concave in r: bisect on the sign of its slope.
  double low = RatingFloor, high = RatingCeiling, slope, information;
  for (int i = 0; i < 60; i++) {
    const double mid = (low + high) / 2;
    score(tries, mid, slope, information);
    (slope > 0 ? low : high) = mid;
  }
  const double rating = (low + high) / 2;
  score(tries, rating, slope, information);
  return {rating, 1 / std::sqrt(information)};
}
