#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/game.h"
#include "game/saved_game_text.h"
#include "io/clock.h"
#include "io/resource.h"
#include "ui/board.h"

namespace
{

const char* const SavedGame = "varnok-chess.cfg";
const char* const DamagedCopySuffix = ".bad";
// Far beyond the longest game the rules allow; a larger file is no saved game.
const size_t MaxSavedGameBytes = 16 << 20;

// The whole file, or false when it is larger than any saved game.
bool ReadAll(FILE* file, std::string& text)
{
  char block[65536];
  size_t n;
  while((n = std::fread(block, 1, sizeof(block), file)) > 0)
  {
    text.append(block, n);
    if(text.size() > MaxSavedGameBytes)
      return false;
  }
  return true;
}

bool WriteFile(const std::string& name, const std::string& text)
{
  FILE* file = std::fopen(name.c_str(), "wb");
  if(!file)
    return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

} // namespace

void eGame::Store()
{
  if(!storeAllowed)
    return;
  // Written beside the old file and renamed over it, so an interrupted write loses nothing.
  const std::string name = xIo::Resource(SavedGame);
  const std::string temporary = name + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if(!file)
    return;
  eSavedGame game;
  game.black = boardView->flipped;
  game.difficulty = difficulty;
  game.moves = moveList;
  std::fputs(SavedGameText(game).c_str(), file);
  // On disk before the rename, or a power cut could leave an empty file under the old name.
  const bool written = std::fflush(file) == 0 && fsync(fileno(file)) == 0 && !std::ferror(file);
  if(std::fclose(file) == 0 && written)
    std::rename(temporary.c_str(), name.c_str());
  else
    std::remove(temporary.c_str());
}

void eGame::Load()
{
  const std::string name = xIo::Resource(SavedGame);
  FILE* file = std::fopen(name.c_str(), "rb");
  if(!file)
    return;
  std::string text;
  const bool whole = ReadAll(file, text);
  std::fclose(file);
  eSavedGame saved = whole ? ParseSavedGame(text) : eSavedGame();
  if(!whole)
    saved.fault = "larger than any saved game";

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

  if(saved.fault.empty() || text.find_first_not_of(" \t\r\n") == std::string::npos)
    return;
  // What could not be read is kept before the game stored at the end replaces it.
  const std::string copy = name + DamagedCopySuffix;
  storeAllowed = WriteFile(copy, text);
  std::fprintf(stderr, "%s: %s; %s\n", name.c_str(), saved.fault.c_str(),
               storeAllowed ? ("a copy is kept as " + copy).c_str() : "it is left as it is, this game will not be saved");
}
