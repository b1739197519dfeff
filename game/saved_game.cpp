#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/game.h"
#include "game/saved_game_text.h"
#include "io/clock.h"
#include "io/file_text.h"
#include "io/player_folder.h"
#include "io/safe_file.h"
#include "ui/board.h"

namespace
{

const char* const DamagedCopySuffix = ".bad";
// Far beyond the longest game the rules allow; a larger file is no saved game.
const size_t MaxSavedGameBytes = 16 << 20;

bool Exists(const std::string& name)
{
  struct stat info;
  return stat(name.c_str(), &info) == 0;
}

// A name beside the file that holds nothing yet, so that an earlier damaged copy stays too.
std::string FreeCopyName(const std::string& name)
{
  std::string copy = name + DamagedCopySuffix;
  for(int n = 2; Exists(copy) && n < 1000; ++n)
    copy = name + DamagedCopySuffix + "." + std::to_string(n);
  return copy;
}

} // namespace

std::string eGame::Store()
{
  if(otherCopy)
    return "another copy of the game keeps its game in " + PlayerFolderName();
  if(!storeAllowed)
    return "the saved game that could not be read could not be set aside either";
  return StoreIn(xIo::PlayerFolder());
}

std::string eGame::StoreIn(const std::string& folder) const
{
  eSavedGame game;
  game.black = boardView->flipped;
  game.difficulty = difficulty;
  // A game given up or agreed drawn is over and recorded; the next start begins a new one.
  game.moves = gameResult >= ResultResigned ? "" : moveList;
  const std::string made = xIo::MakeFolder(folder);
  if(!made.empty())
    return made;
  return xIo::ReplaceFile(folder + xIo::SavedGameName, SavedGameText(game));
}

void eGame::Load()
{
  const std::string name = xIo::PlayerFile(xIo::SavedGameName);
  const xIo::eFileText file = xIo::ReadFileText(name, MaxSavedGameBytes, xIo::eFilePart::Start);
  if(file.missing)
    return;
  const std::string& text = file.text;
  eSavedGame saved = file.cut || !file.error.empty() ? eSavedGame() : ParseSavedGame(text);
  if(file.cut)
    saved.fault = "larger than any saved game";
  else if(!file.error.empty())
    saved.fault = file.error;

  boardView->flipped = saved.black;
  boardView->Cursor(saved.black ? "d6" : "e3");
  boardView->blinkTime = Clock();
  boardView->valid = false;
  difficulty = saved.difficulty;

  restoring = true;
  if(!saved.moves.empty() && !Move(saved.moves.c_str()))
  {
    if(saved.fault.empty())
      saved.fault = "the moves are no legal game from the start";
    New(saved.black); // a damaged list may have been played in part: start afresh
  }
  else if(saved.black != (plyCount % 2 == 1))
    Move(nullptr);
  restoring = false;

  // An empty file is no loss; the other copy's files are its own to set aside.
  if(saved.fault.empty() || (file.error.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos) ||
     otherCopy)
    return;
  // What could not be read is set aside whole before the game stored at the end takes its place.
  const std::string kept = FreeCopyName(name);
  storeAllowed = std::rename(name.c_str(), kept.c_str()) == 0;
  startNotice = "The saved game " + name + " could not be read (" + saved.fault + "). " +
                (storeAllowed ? "It is kept as " + kept + "; a new game begins."
                              : "It could not be set aside (" + std::string(std::strerror(errno)) +
                                  "), so it is left as it is and this game will not be saved.");
  std::fprintf(stderr, "Varnok Chess: %s\n", startNotice.c_str());
}
