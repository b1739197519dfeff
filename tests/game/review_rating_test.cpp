/*
 * Checks the rating given for a loss against the calibration table itself, so the test holds when
 * the table's numbers change.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/review_rating.h"

namespace
{

TEST(ReviewRating, TheLevelsRatingsAtTheirLossesAndTheLineBetween)
{
  std::istringstream table(CalibrationTable());
  std::vector<int> ratings;
  std::vector<double> losses;
  // Rows are a rating, then its loss; a rating without a loss fails the test.
  for(int rating; table >> rating;)
  {
    double loss = 0;
    ASSERT_TRUE(table >> loss);
    ratings.push_back(rating);
    losses.push_back(loss);
  }
  ASSERT_GE(ratings.size(), 2u);
  for(size_t i = 0; i < ratings.size(); ++i)
    EXPECT_EQ(RatingOfLoss(losses[i]), ratings[i]) << losses[i];
  // The added 1 rounds a half up: 1500 and 1601 would give 1551.
  EXPECT_EQ(RatingOfLoss((losses[0] + losses[1]) / 2), (ratings[0] + ratings[1] + 1) / 2);
  EXPECT_EQ(RatingOfLoss(0), ratings.front()) << "no better than the strongest level measured";
  EXPECT_EQ(RatingOfLoss(100), ratings.back()) << "no worse than the weakest";
  for(double loss = 0; loss < losses.back() + 5; loss += 0.25)
    EXPECT_GE(RatingOfLoss(loss), RatingOfLoss(loss + 0.25)) << "more loss, never a higher rating";
}

} // namespace
