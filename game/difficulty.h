#ifndef VARNOK_GAME_DIFFICULTY_H
#define VARNOK_GAME_DIFFICULTY_H

#include <string>

// The game's levels, indexed as eGame::difficulty_names: "easy", "normal" and "hard" keep
// the first places (and their saved-game words); the weaker levels follow them.
struct eDifficulty
{
  const char* search; // what follows "go"
  int rating;         // approximate, as the ladder measured it
  int bookPlies;      // opening plies answered from the book
};

const eDifficulty& Difficulty(int difficulty);

// The next level up the ladder; after the strongest, the weakest.
int NextDifficulty(int difficulty);

// The menu's line: the level and its rating.
std::string DifficultyCaption(int difficulty);

#endif
