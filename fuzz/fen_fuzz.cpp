// FEN text from outside: whatever the reader accepts must be a sound position
// that survives every legal move made and taken back, and must read back the same.

#include <cstdint>
#include <string>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "fuzz/fuzz_check.h"

namespace
{

// Castling letters are read as in standard chess or, for Chess960, as X-FEN.
void check_fen(const std::string& fen, bool chess960)
{
  Position pos;
  if(!pos.from_fen(fen, chess960))
    return;
  FUZZ_CHECK(pos.is_ok());

  const std::string written = pos.to_fen();
  for(const bool rereadAs960 : {false, true})
  {
    Position reread;
    FUZZ_CHECK(reread.from_fen(written, rereadAs960));
    FUZZ_CHECK(reread.to_fen() == written);
    FUZZ_CHECK(reread.get_key() == pos.get_key());
  }

  MoveStack moves[MaxMovesPerPosition];
  const MoveStack* last = generate_moves(pos, moves);
  for(const MoveStack* cur = moves; cur != last; ++cur)
  {
    StateInfo state;
    pos.do_move(cur->move, state);
    FUZZ_CHECK(pos.is_ok());
    pos.undo_move(cur->move);
  }
  FUZZ_CHECK(pos.to_fen() == written);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string fen(reinterpret_cast<const char*>(data), size);
  check_fen(fen, false);
  check_fen(fen, true);
  return 0;
}
