#ifndef VARNOK_GAME_DIFFICULTY_H
#define VARNOK_GAME_DIFFICULTY_H

#include <string>

// The game's levels by index, each with its word in the saved game and the menu:
// "easy", "normal" and "hard" keep the first places (and their words); the weaker levels
// follow them. The words end with a null entry.
extern const char* const difficulty_names[];

struct eDifficulty
{
  const char* search; // what follows "go"
  int rating;         // approximate, as the ladder measured it
  int bookPlies;      // opening plies answered from the book
};

const eDifficulty& Difficulty(int difficulty);
int DifficultyCount();

// The next level up the ladder; after the strongest, the weakest.
int NextDifficulty(int difficulty);

// The menu's line: the level and its rating.
std::string DifficultyCaption(int difficulty);

#endif
