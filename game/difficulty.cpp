#include "game/difficulty.h"

#include <iterator>


namespace
{

// Book, then a full-strength search to a depth; below "easy" the engine's strength model at
// the level's rating, with fewer book plies, so the weak levels do not play perfect opening
// lines. Ratings: the engine's rows as the ladder fitted them (README, "Strength ladder").
const eDifficulty Difficulties[] = {
  { "depth 2", 1400, 1000 },
  { "depth 5", 2100, 1000 },
  { "depth 10", 3025, 1000 },
  { "elo 250", 250, 2 },
  { "elo 500", 500, 4 },
  { "elo 700", 700, 6 },
  { "elo 1000", 1000, 10 },
  { "elo 1175", 1175, 12 },
  { "depth 3", 1675, 1000 },
  { "depth 4", 1925, 1000 },
  { "depth 6", 2275, 1000 },
  { "depth 7", 2525, 1000 },
  { "depth 8", 2650, 1000 },
  { "depth 9", 2850, 1000 },
  { "elo 850", 850, 8 },
  { "elo 1525", 1525, 1000 },
};

// Weakest first.
const int Ladder[] = { 3, 4, 5, 14, 6, 7, 0, 15, 8, 9, 1, 10, 11, 12, 13, 2 };

} // namespace

const char* const difficulty_names[] = { "easy",   "normal",  "hard",   "beginner", "novice", "learner",
                                         "casual", "keen",    "steady", "skilled",  "strong", "expert",
                                         "master", "elite",   "amateur", "solid", nullptr };

static_assert(std::size(Difficulties) == std::size(difficulty_names) - 1, "a level for every word");
static_assert(std::size(Ladder) == std::size(Difficulties), "every level on the ladder");

const eDifficulty& Difficulty(int difficulty)
{
  return Difficulties[difficulty];
}

int DifficultyCount() { return int(std::size(Ladder)); }

int WeakestDifficulty() { return Ladder[0]; }

int SuggestedDifficulty(int rating)
{
  int suggested = Ladder[0];
  for(int level : Ladder)
    if(Difficulties[level].rating <= rating)
      suggested = level;
  return suggested;
}

int NextDifficulty(int difficulty)
{
  const int count = DifficultyCount();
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

std::string SuggestionCaption(int rating, bool provisional)
{
  return "You " + std::to_string(rating) + (provisional ? "?" : "") + ": " +
         difficulty_names[SuggestedDifficulty(rating)];
}
