#ifndef VARNOK_GAME_SAVED_GAME_H
#define VARNOK_GAME_SAVED_GAME_H

#include <cstdint>
#include <string>

#include "game/saved_game_text.h"

struct eChessGame;
class eShell;
class ePlayMode;

// The saved form of the game, its clocks read at now: a game given up, agreed drawn or
// ended on time is over and recorded, so the next start begins a new one on the same clock.
eSavedGame SavedGameOf(const eChessGame& game, int64_t now);
// Writes the game's saved form in the folder (ending with a slash; empty for the working
// folder), made when missing; empty, or why it could not be written.
std::string StoreGameIn(const eChessGame& game, const std::string& folder);
// Reads the saved game into play; a file that cannot be read is set aside. Returns what
// the player is to be told of that, or empty.
std::string LoadGame(eShell& shell, ePlayMode& play);

#endif
