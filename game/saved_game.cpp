#include "game/saved_game.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/play_mode.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "io/player_folder.h"
#include "io/safe_file.h"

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

// A name beside the file that holds nothing yet, so that an earlier damaged copy stays too.
std::string FreeCopyName(const std::string& name)
{
  std::string copy = name + DamagedCopySuffix;
  for(int n = 2; Exists(copy) && n < 1000; ++n)
    copy = name + DamagedCopySuffix + "." + std::to_string(n);
  return copy;
}

} // namespace

eSavedGame SavedGameOf(const eChessGame& game)
{
  eSavedGame saved;
  saved.black = game.playerBlack;
  saved.difficulty = game.level;
  saved.moves = game.result >= ResultResigned ? "" : game.MoveText();
  return saved;
}

std::string eShell::Store()
{
  if(!ending.storeAllowed)
    return "the saved game that could not be read could not be set aside either";
  const std::string folder = xIo::MakePlayerFolder();
  if(!folder.empty())
    return folder;
  return xIo::ReplaceFile(xIo::PlayerFile(xIo::SavedGameName), SavedGameText(SavedGameOf(game)));
}

std::string LoadGame(eShell& shell, ePlayMode& play)
{
  const std::string name = xIo::PlayerFile(xIo::SavedGameName);
  FILE* file = std::fopen(name.c_str(), "rb");
  if(!file)
    return "";
  std::string text;
  const bool whole = ReadAll(file, text);
  std::fclose(file);
  eSavedGame saved = whole ? ParseSavedGame(text) : eSavedGame();
  if(!whole)
    saved.fault = "larger than any saved game";

  shell.game.playerBlack = saved.black;
  shell.game.level = saved.difficulty;
  shell.views.ShowSide(saved.black);

  play.restoring = true;
  std::vector<eMove> moves;
  if(!saved.moves.empty() && (!ParseMoves(saved.moves, moves) || !play.Play(moves)))
  {
    if(saved.fault.empty())
      saved.fault = "the moves are no legal game from the start";
    play.New(saved.black); // a damaged list may have been played in part: start afresh
  }
  else if(saved.black != shell.game.BlackToMove())
    play.HandToEngine();
  play.restoring = false;

  if(saved.fault.empty() || text.find_first_not_of(" \t\r\n") == std::string::npos)
    return "";
  // What could not be read is set aside whole before the game stored at the end takes its place.
  const std::string kept = FreeCopyName(name);
  shell.ending.storeAllowed = std::rename(name.c_str(), kept.c_str()) == 0;
  const std::string notice = shell.ending.storeAllowed ? Say(SaySavedGameSetAside, { name, saved.fault, kept })
                                                : Say(SaySavedGameLeft, { name, saved.fault, std::strerror(errno) });
  std::fprintf(stderr, "Varnok Chess: %s\n", notice.c_str());
  return notice;
}
