#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/clock.h"
#include "app/resource.h"
#include "game/game.h"
#include "ui/board.h"

namespace
{

const char* const SavedGame = "varnok-chess.cfg";

void Write(const std::string& key, const std::string& value, FILE* file)
{
  std::fputs((key + ": " + value + "\n").c_str(), file);
}

std::string GetLine(FILE* file)
{
  char line[4096];
  line[0] = '\0';
  if(!std::fgets(line, sizeof(line), file))
    line[0] = '\0';
  std::string text = line;
  if(!text.empty() && text.back() == '\n')
    text.pop_back();
  return text;
}

// Consumes the next line even when its key does not match, so the keys must come in order.
void Read(const std::string& key, std::string& value, FILE* file)
{
  value.clear();
  const std::string line = GetLine(file);
  const std::string prefix = key + ": ";
  if(line.compare(0, prefix.size(), prefix) == 0)
    value = line.substr(prefix.size());
}

} // namespace

void eGame::Store()
{
  // Written beside the old file and renamed over it, so an interrupted write loses nothing.
  const std::string name = xIo::Resource(SavedGame);
  const std::string temporary = name + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if(!file)
    return;
  Write("side", boardView->flipped ? "black" : "white", file);
  Write("difficulty", difficulty_names[difficulty], file);
  Write("moves", moveList, file);
  // On disk before the rename, or a power cut could leave an empty file under the old name.
  const bool written = std::fflush(file) == 0 && fsync(fileno(file)) == 0 && !std::ferror(file);
  if(std::fclose(file) == 0 && written)
    std::rename(temporary.c_str(), name.c_str());
  else
    std::remove(temporary.c_str());
}

void eGame::Load()
{
  FILE* file = std::fopen(xIo::Resource(SavedGame), "rb");
  if(!file)
    return;
  std::string value;
  Read("side", value, file);
  const bool black = value == "black";
  boardView->flipped = black;
  boardView->Cursor(black ? "d6" : "e3");
  boardView->blinkTime = Clock();
  boardView->valid = false;

  Read("difficulty", value, file);
  difficulty = 0;
  for(int i = 0; difficulty_names[i]; ++i)
    if(value == difficulty_names[i])
      difficulty = i;

  Read("moves", value, file);
  if(!value.empty() && !Move(value.c_str()))
    New(black); // a damaged list may have been played in part: start afresh
  else if(black != (plyCount % 2 == 1))
    Move(nullptr);
  std::fclose(file);
}
