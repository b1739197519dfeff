/*
 * Feeds made-up solve records to fit_puzzle_rating and checks where the rating lands and how the
 * deviation behaves, mostly by ranges and not exact figures.
 */
#include "tools/puzzles/puzzle_rating.h"

#include <gtest/gtest.h>

namespace {

// Gives one try per listed rating, solved from solvedFrom upward: ladder(1700) fails at 1675 and
// solves at 1925, so the fit belongs near that gap. A value above 3000 gives a record with no
// success, which by itself sets no upper limit on the rating.
std::vector<SolveTry> ladder(int solvedFrom) {
  std::vector<SolveTry> tries;
  for (int elo : {225, 375, 575, 850, 1350, 1675, 1925, 2100, 2550, 3000}) tries.push_back({double(elo), elo >= solvedFrom});
  return tries;
}

TEST(PuzzleRating, SitsWhereTheRowsStartToSolveIt) {
  const double easy = fit_puzzle_rating(ladder(400)).rating;
  const double middle = fit_puzzle_rating(ladder(1700)).rating;
  const double hard = fit_puzzle_rating(ladder(2650)).rating;
  EXPECT_LT(easy, 1000);
  EXPECT_GT(middle, 1200);
  EXPECT_LT(middle, 1950);
  EXPECT_GT(hard, 2150);
  EXPECT_LT(easy, middle);
  EXPECT_LT(middle, hard);
}

TEST(PuzzleRating, StaysFiniteWhenNoRowSolvesIt) {
  const FittedRating none = fit_puzzle_rating(ladder(4000));
  EXPECT_GT(none.rating, 2650);
  EXPECT_LE(none.rating, RatingCeiling);
  EXPECT_GT(none.deviation, 0);
}

TEST(PuzzleRating, AnEvenRecordAtOneRatingIsThatRating) {
  const FittedRating even = fit_puzzle_rating({{1500, true}, {1500, false}, {1500, true}, {1500, false}});
  EXPECT_NEAR(even.rating, 1500, 1);
  // More tries make the fit surer.
  EXPECT_LT(fit_puzzle_rating({{1500, true}, {1500, false}, {1500, true}, {1500, false}, {1500, true}, {1500, false}})
                .deviation,
            even.deviation);
}

}  // namespace
