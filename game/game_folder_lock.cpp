#include <cstdio>
#include <string>

#include "game/game.h"
#include "io/player_folder.h"

void eGame::TakePlayerFolder()
{
  // A folder that cannot be made cannot be written by any copy: the writes say why when they come.
  if(!xIo::MakePlayerFolder().empty())
    return;
  if(folderLock.Take(xIo::PlayerFile(xIo::LockName)) != xIo::eFolderLock::HeldByOther)
    return;
  // The other copy's saved game and record are left as they are: read, never written.
  otherCopy = true;
  otherCopyAsked = true;
  startNotice = "Another copy of Varnok Chess is playing with the player's files in " + PlayerFolderName() +
                ", and only one can save its game there.\n\nA: play without saving\nAny other key: quit";
  std::fprintf(stderr, "Varnok Chess: another copy of Varnok Chess is playing with the player's files in %s\n",
               PlayerFolderName().c_str());
}

std::string eGame::PlayerFolderName()
{
  const std::string folder = xIo::PlayerFolder();
  return folder.empty() ? "the working folder" : folder.substr(0, folder.size() - 1);
}
