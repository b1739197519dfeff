// A saved game from outside, loaded by the running game controller. Whatever it
// holds, the game that results must be one the engine accepted move by move,
// and storing it again must give a file that loads to the same game.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"
#include "game/game.h"
#include "tools/soak/game_record.h"
#include "ui/board.h"
#include "ui/desktop.h"

namespace
{

const char* const SavedGame = "varnok-chess.cfg";
constexpr int StartPasses = 1000;

eGame* Game = nullptr;

// The moves, one by one, are legal from the initial position.
bool is_legal_game(const std::string& moves)
{
  GameRecord record;
  std::istringstream words(moves);
  for(std::string text; words >> text;)
  {
    const Move move = record.legal_move(text);
    if(move == MoveNone)
      return false;
    record.play(move);
  }
  return true;
}

} // namespace

// The game reads its data files below the working directory, as from the project root.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  FUZZ_CHECK(chdir(scratch_directory().c_str()) == 0);
  FUZZ_CHECK(symlink(VARNOK_SOURCE_DIR "/res", "res") == 0);
  Game = new eGame;
  for(int i = 0; i < StartPasses && Game->stage != eGame::StagePlay; ++i)
  {
    Game->Update();
    Game->desktop->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  FUZZ_CHECK(Game->stage == eGame::StagePlay);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  Game->New(false);
  write_scratch_file(SavedGame, data, size);
  Game->Load();
  const std::string moves = Game->moveList;
  const bool flipped = Game->boardView->flipped;
  FUZZ_CHECK(is_legal_game(moves));

  Game->Store();
  Game->New(false);
  Game->Load();
  FUZZ_CHECK(Game->moveList == moves);
  FUZZ_CHECK(Game->boardView->flipped == flipped);
  return 0;
}
