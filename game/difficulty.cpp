#include "game/difficulty.h"

#include <iterator>


namespace
{

// Book, then a full-strength search to depth 2, 5 or 10; below "easy" the engine's strength
// model at the level's rating, with fewer book plies, so the weak levels do not play
// perfect opening lines. Ratings: README, "Strength ladder".
const eDifficulty Difficulties[] = {
  { "depth 2", 1700, 1000 },
  { "depth 5", 2300, 1000 },
  { "depth 10", 3200, 1000 },
  { "elo 400", 400, 2 },
  { "elo 600", 600, 4 },
  { "elo 800", 800, 6 },
  { "elo 1200", 1200, 10 },
};

// Weakest first.
const int Ladder[] = { 3, 4, 5, 6, 0, 1, 2 };

} // namespace

const char* const difficulty_names[] = { "easy",     "normal", "hard",   "beginner",
                                                "novice",   "learner", "casual", nullptr };

static_assert(std::size(Difficulties) == std::size(difficulty_names) - 1, "a level for every word");
static_assert(std::size(Ladder) == std::size(Difficulties), "every level on the ladder");

const eDifficulty& Difficulty(int difficulty)
{
  return Difficulties[difficulty];
}

int DifficultyCount()
{
  return int(std::size(Difficulties));
}

int NextDifficulty(int difficulty)
{
  const int count = int(std::size(Ladder));
  for(int step = 0; step < count; ++step)
    if(Ladder[step] == difficulty)
      return Ladder[(step + 1) % count];
  return Ladder[0];
}

std::string DifficultyCaption(int difficulty)
{
  return std::string("Level: ") + difficulty_names[difficulty] + " ~" +
         std::to_string(Difficulties[difficulty].rating);
}
