#include "game/game_folder_lock.h"

#include <cstdio>

#include "game/sayings.h"
#include "game/shell.h"
#include "io/player_folder.h"

std::string TakePlayerFolder(eShell& shell)
{
  // A folder that cannot be made cannot be written by any copy: the writes say why when they come.
  if(!xIo::MakePlayerFolder().empty())
    return "";
  if(shell.folderLock.Take(xIo::PlayerFile(xIo::LockName)) != xIo::eFolderLock::HeldByOther)
    return "";
  // The other copy's saved game and record are left as they are: read, never written.
  shell.ending.otherCopy = true;
  std::fprintf(stderr, "Varnok Chess: another copy of Varnok Chess is playing with the player's files in %s\n",
               PlayerFolderName().c_str());
  return Say(SayOtherCopy, { PlayerFolderName() });
}

std::string PlayerFolderName()
{
  const std::string folder = xIo::PlayerFolder();
  return folder.empty() ? "the working folder" : folder.substr(0, folder.size() - 1);
}
