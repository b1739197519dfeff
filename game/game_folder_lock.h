#ifndef VARNOK_GAME_GAME_FOLDER_LOCK_H
#define VARNOK_GAME_GAME_FOLDER_LOCK_H

#include <string>

class eShell;

// Takes the player's folder for this copy of the game, before anything is read from it.
// When another copy has it, this one writes nothing there (`ending.otherCopy`), and the
// question to put to the player is returned: A plays without saving, any other key quits.
std::string TakePlayerFolder(eShell& shell);
// The player's folder as the player is told it: a path, or "the working folder".
std::string PlayerFolderName();

#endif
