#include "game/review_rating.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "game/difficulty.h"

namespace
{

// Average Win% loss per move of each level playing itself, 16 games a level, measured by
// review_bench --calibrate (README, "Rating a game"), strongest first. The levels are named,
// so that their ratings follow the level table when the ladder is measured again.
const struct
{
  const char* level;
  double meanLoss;
} Calibration[] = {
  { "normal", 1.1 }, { "easy", 1.9 }, { "casual", 2.9 }, { "learner", 3.7 }, { "novice", 5.4 }, { "beginner", 7.0 },
};

int LevelRating(const char* level)
{
  for(int i = 0; difficulty_names[i]; ++i)
    if(std::strcmp(difficulty_names[i], level) == 0)
      return Difficulty(i).rating;
  return 0;
}

} // namespace

int RatingOfLoss(double meanLoss)
{
  const size_t last = std::size(Calibration) - 1;
  if(meanLoss <= Calibration[0].meanLoss)
    return LevelRating(Calibration[0].level);
  for(size_t i = 0; i < last; ++i)
  {
    const auto &stronger = Calibration[i], &weaker = Calibration[i + 1];
    if(meanLoss <= weaker.meanLoss)
    {
      const int high = LevelRating(stronger.level), low = LevelRating(weaker.level);
      return int(high + (low - high) * (meanLoss - stronger.meanLoss) / (weaker.meanLoss - stronger.meanLoss) + 0.5);
    }
  }
  return LevelRating(Calibration[last].level);
}

std::string CalibrationTable()
{
  std::string table;
  for(const auto& rung : Calibration)
  {
    char line[32];
    std::snprintf(line, sizeof line, "%5d  %5.1f\n", LevelRating(rung.level), rung.meanLoss);
    table += line;
  }
  return table;
}
