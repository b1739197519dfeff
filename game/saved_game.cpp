#include "game/saved_game.h"

#include <cstdio>
#include <string>

#include "game/game_folder_lock.h"
#include "game/play_mode.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "io/damaged_file.h"
#include "io/file_text.h"
#include "io/player_folder.h"
#include "io/safe_file.h"

namespace
{

// Far beyond the longest game the rules allow; a larger file is no saved game.
const size_t MaxSavedGameBytes = 16 << 20;

} // namespace

eSavedGame SavedGameOf(const eChessGame& game)
{
  eSavedGame saved;
  saved.black = game.playerBlack;
  saved.difficulty = game.level;
  saved.start = FenOfStart(game.start);
  // A game given up or agreed drawn is over and recorded; the next start begins a new one.
  saved.moves = game.result >= ResultResigned ? "" : game.MoveText();
  saved.twoPlayers = game.twoPlayers;
  saved.whiteName = game.whiteName;
  saved.blackName = game.blackName;
  return saved;
}

std::string StoreGameIn(const eChessGame& game, const std::string& folder)
{
  const std::string made = xIo::MakeFolder(folder);
  if(!made.empty())
    return made;
  return xIo::ReplaceFile(folder + xIo::SavedGameName, SavedGameText(SavedGameOf(game)));
}

std::string eShell::Store()
{
  if(ending.otherCopy)
    return "another copy of the game keeps its game in " + PlayerFolderName();
  if(!ending.storeAllowed)
    return "the saved game that could not be read could not be set aside either";
  return StoreGameIn(game, xIo::PlayerFolder());
}

std::string LoadGame(eShell& shell, ePlayMode& play)
{
  const std::string name = xIo::PlayerFile(xIo::SavedGameName);
  const xIo::eFileText file = xIo::ReadFileText(name, MaxSavedGameBytes, xIo::eFilePart::Start);
  if(file.missing)
    return "";
  const std::string& text = file.text;
  eSavedGame saved = file.cut || !file.error.empty() ? eSavedGame() : ParseSavedGame(text);
  if(file.cut)
    saved.fault = "larger than any saved game";
  else if(!file.error.empty())
    saved.fault = file.error;

  shell.game.playerBlack = saved.black;
  shell.game.level = saved.difficulty;
  shell.game.twoPlayers = saved.twoPlayers;
  // A name left empty is the side's own.
  shell.game.whiteName = saved.whiteName.empty() ? eChessGame::DefaultWhiteName : saved.whiteName;
  shell.game.blackName = saved.blackName.empty() ? eChessGame::DefaultBlackName : saved.blackName;
  shell.views.ShowSide(saved.black);

  play.restoring = true;
  std::vector<eMove> moves;
  const bool setUp = !saved.start.empty();
  if(setUp && !play.SetUp(saved.black, "fen " + saved.start, saved.twoPlayers))
  {
    if(saved.fault.empty())
      saved.fault = "the start is no position that can be played";
    play.New(saved.black, saved.twoPlayers);
  }
  else if(!saved.moves.empty() && (!ParseMoves(saved.moves, moves) || !play.Play(moves)))
  {
    if(saved.fault.empty())
      saved.fault = std::string("the moves are no legal game from the ") + (setUp ? "position set up" : "start");
    play.New(saved.black, saved.twoPlayers); // a damaged list may have been played in part: start afresh
  }
  play.restoring = false;
  play.NextTurn();

  // An empty file is no loss; the other copy's files are its own to set aside.
  if(saved.fault.empty() || (file.error.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos) ||
     shell.ending.otherCopy)
    return "";
  // What could not be read is set aside whole before the game stored at the end takes its place.
  const xIo::eSetAside aside = xIo::SetAsideDamaged(name);
  shell.ending.storeAllowed = aside.error.empty();
  const std::string notice = shell.ending.storeAllowed ? Say(SaySavedGameSetAside, { name, saved.fault, aside.kept })
                                                       : Say(SaySavedGameLeft, { name, saved.fault, aside.error });
  std::fprintf(stderr, "Varnok Chess: %s\n", notice.c_str());
  return notice;
}
