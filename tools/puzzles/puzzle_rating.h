#ifndef VARNOK_TOOLS_PUZZLES_PUZZLE_RATING_H
#define VARNOK_TOOLS_PUZZLES_PUZZLE_RATING_H

// A puzzle's rating: the rating at which a player finds its solution half the time, fitted by
// maximum likelihood to tries of players of known rating (the engine's strength rows) under the
// Elo curve. One half-solved try at PriorRating keeps the fit finite when every row solves it
// (or none does).

#include <vector>

#include "engine/search/strength.h"

constexpr double PriorRating = 1500;
// The ratings the engine's rows span: no try tells of a puzzle beyond them.
constexpr double RatingFloor = StrengthEloMin, RatingCeiling = StrengthEloMax;

struct SolveTry {
  double rating;  // of the player who tried
  bool solved;
};

struct FittedRating {
  double rating;
  double deviation;  // one standard error of the fit
};

FittedRating fit_puzzle_rating(const std::vector<SolveTry>& tries);

#endif
