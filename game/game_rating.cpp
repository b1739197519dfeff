#include "game/game_rating.h"

#include <cstdio>
#include <iterator>

namespace
{

// Average Win% loss per move of each level playing itself, 16 games a level, measured by
// review_bench --calibrate (README, "Rating a game"), strongest first.
const struct
{
  int rating;
  double meanLoss;
} Calibration[] = {
  { 2300, 1.1 }, { 1700, 1.9 }, { 1200, 2.9 }, { 800, 3.7 }, { 600, 5.4 }, { 400, 7.0 },
};

} // namespace

int RatingOfLoss(double meanLoss)
{
  const size_t last = std::size(Calibration) - 1;
  if(meanLoss <= Calibration[0].meanLoss)
    return Calibration[0].rating;
  for(size_t i = 0; i < last; ++i)
  {
    const auto &stronger = Calibration[i], &weaker = Calibration[i + 1];
    if(meanLoss <= weaker.meanLoss)
      return int(stronger.rating + (weaker.rating - stronger.rating) * (meanLoss - stronger.meanLoss) /
                                     (weaker.meanLoss - stronger.meanLoss) + 0.5);
  }
  return Calibration[last].rating;
}

std::string CalibrationTable()
{
  std::string table;
  for(const auto& rung : Calibration)
  {
    char line[32];
    std::snprintf(line, sizeof line, "%5d  %5.1f\n", rung.rating, rung.meanLoss);
    table += line;
  }
  return table;
}
