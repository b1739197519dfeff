/*
 * Carries the player's settings between the settings file, the shell and the board. Loading fills
 * the shell and then goes through ApplySettings, so the board must already exist. It also records
 * whether storing is allowed, which KeepSettings obeys, so a load belongs before it.
 */
#include "game/game_settings.h"

#include <cstdio>

#include "game/game_folder_lock.h"
#include "game/sayings.h"
#include "game/settings_board.h"
#include "game/settings_file.h"
#include "game/shell.h"
#include "io/player_folder.h"
#include "ui/board.h"

std::string LoadPlayerSettings(eShell& shell)
{
  // Another copy's files are its own to set aside.
  const eSettingsFile file = LoadSettings(
    xIo::PlayerFolder(), shell.ending.otherCopy ? eDamagedSettings::LeaveInPlace : eDamagedSettings::SetAside);
  shell.settings = file.settings;
  shell.settingsStoreAllowed = file.storeAllowed;
  const std::string unread = ApplySettings(shell);
  std::string notice = file.notice;
  // Both notices may come at once; the one about colours then starts a line of its own.
  if(!unread.empty())
    notice += (notice.empty() ? "" : "\n") + Say(SayBoardColoursUnread, { unread });
  if(!notice.empty())
    std::fprintf(stderr, "Varnok Chess: %s\n", notice.c_str());
  return notice;
}

std::string ApplySettings(eShell& shell)
{
  xUi::eBoard& board = *shell.views.board;
  board.showTargets = shell.settings.showTargets;
  board.showCoordinates = shell.settings.showCoordinates;
  board.valid = false;
  return UseBoardColours(board, shell.settings.boardColours);
}

std::string KeepSettings(const eShell& shell)
{
  if(shell.ending.otherCopy)
    return "another copy of the game keeps its files in " + PlayerFolderName();
  // The flag comes from the load: storing now would overwrite the file that is still in place.
  if(!shell.settingsStoreAllowed)
    return "the settings that could not be read could not be set aside either";
  return StoreSettings(xIo::PlayerFolder(), shell.settings);
}
