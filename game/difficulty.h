#ifndef VARNOK_GAME_DIFFICULTY_H
#define VARNOK_GAME_DIFFICULTY_H

#include <string>

// The game's levels by index, each with its word in the saved game and the menu:
// "easy", "normal" and "hard" keep the first places (and their words); the other levels
// follow in the order they were added. The words end with a null entry.
extern const char* const difficulty_names[];

struct eDifficulty
{
  const char* search; // what follows "go"
  int rating;         // on the ladder's fitted scale
  int bookPlies;      // opening plies answered from the book
};

const eDifficulty& Difficulty(int difficulty);

int DifficultyCount();
int WeakestDifficulty();
// The next level up the ladder; after the strongest, the weakest.
int NextDifficulty(int difficulty);
// The strongest level rated at or below the rating: where a player of it is best matched,
// and the weakest for a rating below them all.
int SuggestedDifficulty(int rating);

// The menu's line: the level and its rating.
std::string DifficultyCaption(int difficulty);

// The menu's line of the player's rating and the level it suggests: "You 1000?: learner"
// ("?" while the rating is provisional).
std::string SuggestionCaption(int rating, bool provisional);

#endif
