#ifndef VARNOK_IO_PLAYER_FOLDER_H
#define VARNOK_IO_PLAYER_FOLDER_H

#include <string>

namespace xIo
{

// The player's own files.
extern const char* const SavedGameName;
extern const char* const FinishedGamesName;
// Held by the one running game that writes the folder's files.
extern const char* const LockName;

// Where the player's files are written. The working folder when it already holds one of
// them, or holds the game's pictures and can be written (the project tree, an unpacked
// bundle: the game keeps its files beside itself as it always did); otherwise the user's data
// folder, "$XDG_DATA_HOME/varnok-chess" or "$HOME/.local/share/varnok-chess", since an
// installed or packaged game runs from a folder the player cannot or should not write.
// Ends with a slash; empty for the working folder (or when the user has no home).
std::string PlayerFolder();
// The path of one of the player's files.
std::string PlayerFile(const char* name);
// Makes the player's folder and any missing parents; empty, or why it cannot be made.
std::string MakePlayerFolder();
// The user's data folder for the game, whatever the working folder holds; where a game that
// cannot be stored in the player's folder goes instead. Empty when the user has no home.
std::string UserFolder();
// Makes the folder (ending with a slash, or empty for the working folder) and any missing
// parents; empty, or why it cannot be made.
std::string MakeFolder(const std::string& folder);

} // namespace xIo

#endif
