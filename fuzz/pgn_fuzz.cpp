// PGN text from outside, as the games list reads the player's record or another program's
// file, whole or as the end of one too large: whatever it holds, the reader ends, says why
// when it finds no game, and keeps only single words as moves.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "game/pgn_reader.h"

// Nothing to set up: the reader stands alone.
extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t cut = FirstWholeGame(text);
  FUZZ_CHECK(cut <= text.size());
  FUZZ_CHECK(cut == text.size() || text[cut] == '[');
  for(const std::string& part : { text, text.substr(cut) })
  {
    std::vector<ePgnEntry> games;
    std::string error;
    const bool read = ReadPgn(part, games, error);
    FUZZ_CHECK(read == !games.empty());
    FUZZ_CHECK(read == error.empty());
    for(const ePgnEntry& game : games)
      for(const std::string& move : game.moves)
        FUZZ_CHECK(!move.empty() && move.find_first_of(" \t\r\n{}();") == std::string::npos);
  }
  return 0;
}
