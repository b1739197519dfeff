// Move text from outside, read on a handful of positions that have every kind of
// move: a named move is either refused by the legality test or plays cleanly.

#include <cstdint>
#include <string>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "fuzz/fuzz_check.h"

namespace
{

// Start, castling both ways, en passant, promotions with capture, a Chess960 placement.
const char* const Positions[] = {
  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
  "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
  "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
  "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  for(const char* fen : Positions)
  {
    Position pos;
    FUZZ_CHECK(pos.from_fen(fen));
    const Move move = move_from_string(pos, text);
    if(move == MoveNone || !move_is_legal(pos, move))
      continue;
    const std::string before = pos.to_fen();
    StateInfo state;
    pos.do_move(move, state);
    FUZZ_CHECK(pos.is_ok());
    pos.undo_move(move);
    FUZZ_CHECK(pos.to_fen() == before);
  }
  return 0;
}
