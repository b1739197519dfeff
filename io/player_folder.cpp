/*
 * Decides where the player's files live and makes that folder. The choice is worked out anew from
 * the disk and the environment at each call, so it can change while the program runs, for example
 * once a saved game appears in the working folder.
 */
#include "io/player_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace xIo
{

const char* const SavedGameName = "varnok-chess.cfg";
const char* const FinishedGamesName = "varnok-chess.pgn";
const char* const LockName = "varnok-chess.lock";

namespace
{

bool Exists(const char* path)
{
  struct stat info;
  return stat(path, &info) == 0;
}

bool IsFolder(const char* path)
{
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

bool WorkingFolderIsTheGames()
{
  // One of the player's files settles it, even where the folder cannot be written.
  if(Exists(SavedGameName) || Exists(FinishedGamesName))
    return true;
  return IsFolder("res") && access(".", W_OK) == 0;
}

} // namespace

std::string UserFolder()
{
  // A relative or empty value is passed over like an unset one, and HOME is tried next.
  const char* data = std::getenv("XDG_DATA_HOME");
  if(IsAbsolute(data))
    return std::string(data) + "/varnok-chess/";
  const char* home = std::getenv("HOME");
  if(IsAbsolute(home))
    return std::string(home) + "/.local/share/varnok-chess/";
  return "";
}

std::string PlayerFolder() { return WorkingFolderIsTheGames() ? "" : UserFolder(); }

// Plain joining works because the folder is empty or ends with a slash.
std::string PlayerFile(const char* name) { return PlayerFolder() + name; }

std::string MakePlayerFolder() { return MakeFolder(PlayerFolder()); }

std::string MakeFolder(const std::string& folder)
{
  // Starts at 1 to skip the root's slash: "/home/a/" makes "/home", then "/home/a". A last part
  // without a closing slash would not be made, and an empty folder makes nothing.
  for(size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
  {
    const std::string part = folder.substr(0, slash);
    // Private, as the data folders of a user's home are meant to be.
    if(mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot make the folder " + part + ": " + std::strerror(errno);
  }
  return "";
}

} // namespace xIo
