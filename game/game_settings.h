#ifndef VARNOK_GAME_GAME_SETTINGS_H
#define VARNOK_GAME_GAME_SETTINGS_H

#include <string>

class eShell;

// The player's settings in the running game: read from the player's folder at the start,
// shown at once whenever they change, and kept there.

// Reads them into the shell and shows them; what the player is to be told of a damaged file
// or a colour set that could not be drawn, or empty.
std::string LoadPlayerSettings(eShell& shell);
// Shows the shell's settings on the board; empty, or why its colours could not be changed.
std::string ApplySettings(eShell& shell);
// Writes the shell's settings; empty, or why they could not be kept.
std::string KeepSettings(const eShell& shell);

#endif
