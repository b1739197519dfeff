#include "game/game_shutdown.h"

#include <cstdio>
#include <string>

#include "game/game_folder_lock.h"
#include "game/saved_game.h"
#include "game/shell.h"
#include "io/folder_lock.h"
#include "io/player_folder.h"

namespace
{

void Log(const std::string& text) { std::fprintf(stderr, "Varnok Chess: %s\n", text.c_str()); }

} // namespace

void EndOnSignal(eShell& shell)
{
  // Before the engine's start-up there is no game, after a failed one nothing to keep; a copy
  // beside another plays without saving, and a game already stored or given up stays so.
  eEnding& ending = shell.ending;
  const bool started = ending.engineRunning && ending.failure.empty();
  if(started)
    ending.quitting = true;
  if(!started || ending.saveSettled || ending.otherCopy)
    return;
  ending.saveSettled = true;
  const std::string why = shell.Store();
  if(why.empty())
    return;
  // Nobody is there to answer a question: the game goes where it can be written.
  const std::string folder = xIo::UserFolder();
  std::string elsewhere;
  xIo::eFolderLock lock;
  if(folder.empty())
    elsewhere = "the user has no home folder";
  else if(folder == xIo::PlayerFolder())
    elsewhere = "it is the player's folder";
  else if(xIo::MakeFolder(folder).empty() && lock.Take(folder + xIo::LockName) == xIo::eFolderLock::HeldByOther)
    elsewhere = "another copy of the game keeps its game there";
  else
    elsewhere = StoreGameIn(shell.game, folder);
  const std::string file = xIo::PlayerFile(xIo::SavedGameName);
  if(elsewhere.empty())
    Log("this game could not be saved as " + file + " (" + why + "); it is saved as " + folder + xIo::SavedGameName +
        " instead.");
  else
    Log("this game could not be saved anywhere: not as " + file + " (" + why + "), nor in the user's folder " +
        (folder.empty() ? std::string("") : folder + " ") + "(" + elsewhere + ").");
}
