#include "game/difficulty.h"

#include <iterator>


namespace
{

// Book, then a full-strength search to a depth; below "easy" the engine's strength model at
// the level's rating, with fewer book plies, so the weak levels do not play perfect opening
// lines. Ratings: the engine's rows as the ladder fitted them (README, "Strength ladder").
const eDifficulty Difficulties[] = {
  { "depth 2", 1325, 1000 },
  { "depth 5", 2025, 1000 },
  { "depth 10", 2950, 1000 },
  { "elo 150", 150, 2 },
  { "elo 400", 400, 4 },
  { "elo 625", 625, 6 },
  { "elo 900", 900, 10 },
  { "elo 1075", 1075, 12 },
  { "depth 3", 1575, 1000 },
  { "depth 4", 1850, 1000 },
  { "depth 6", 2225, 1000 },
  { "depth 7", 2475, 1000 },
  { "depth 8", 2625, 1000 },
  { "depth 9", 2825, 1000 },
  { "elo 750", 750, 8 },
  { "elo 1450", 1450, 1000 },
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
