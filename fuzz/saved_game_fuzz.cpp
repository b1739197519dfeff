// A saved game from outside, loaded by the running game controller. Whatever it
// holds, the game that results must be one the engine accepted move by move,
// and storing it again must give a file that loads to the same game.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"
#include "game/play_mode.h"
#include "game/saved_game.h"
#include "game/shell.h"
#include "ui/board.h"
#include "ui/desktop.h"

namespace
{

const char* const SavedGame = "varnok-chess.cfg";
const char* const DamagedCopy = "varnok-chess.cfg.bad";
constexpr int StartPasses = 1000;

eShell* Game = nullptr;

ePlayMode& Play()
{
  return static_cast<ePlayMode&>(Game->At(0));
}

// The moves, one by one, are legal from the initial position.
bool is_legal_game(const std::string& moves)
{
  Position pos;
  FUZZ_CHECK(pos.from_fen(StartPosition));
  StateInfo state;
  size_t start = 0;
  while(start < moves.size())
  {
    size_t end = moves.find(' ', start);
    if(end == std::string::npos)
      end = moves.size();
    const Move move = move_from_string(pos, moves.substr(start, end - start));
    if(move == MoveNone || !move_is_legal(pos, move))
      return false;
    // Detached, the position keeps no pointer into the one reused state record.
    pos.do_move(move, state);
    pos.detach();
    start = end + 1;
  }
  return true;
}

std::string file_text(const char* name)
{
  std::ifstream file(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

// The game reads its data files below the working directory, as from the project root.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  FUZZ_CHECK(chdir(scratch_directory().c_str()) == 0);
  FUZZ_CHECK(symlink(VARNOK_SOURCE_DIR "/res", "res") == 0);
  Game = new eShell;
  for(int i = 0; i < StartPasses && !Game->playing; ++i)
  {
    Game->Update();
    Game->desktop->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  FUZZ_CHECK(Game->playing);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  Play().New(false);
  write_scratch_file(SavedGame, data, size);
  const std::string notice = LoadGame(*Game, Play());
  const std::string moves = Game->game.MoveText();
  const bool flipped = Game->views.board->flipped;
  FUZZ_CHECK(is_legal_game(moves));
  if(!notice.empty())
  {
    // What was not understood is set aside whole, and the game is stored in its place.
    FUZZ_CHECK(file_text(DamagedCopy) == std::string(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(Game->ending.storeAllowed);
    std::remove(DamagedCopy);
  }

  FUZZ_CHECK(Game->Store().empty());
  Play().New(false);
  LoadGame(*Game, Play());
  FUZZ_CHECK(Game->game.MoveText() == moves);
  FUZZ_CHECK(Game->views.board->flipped == flipped);
  return 0;
}
