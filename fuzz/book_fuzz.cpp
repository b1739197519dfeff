// An opening book file from outside: any bytes, checked as a book file and read at
// positions the real book covers. Whatever move it hands out must be legal where it is asked.

#include <cstdint>
#include <string>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/search/book.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"

namespace
{

// The start, after 1.e4 (an en-passant square that counts only if capturable),
// and a position with every castling right and an en-passant capture.
const char* const Positions[] = {
  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
  "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
  "r3k2r/p1pp1pb1/bn2pnp1/2qPN3/1pP1P3/2N2Q1p/PP1BBPPP/R3K2R b KQkq c3 0 2",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = write_scratch_file("book.bin", data, size);
  // Torn entries are never taken for a book, whatever the keys.
  FUZZ_CHECK(size % 16 == 0 || check_book_file(path) == BookFileCheck::NotABook);
  Book book;
  book.open(path);
  for(const char* fen : Positions)
  {
    Position pos;
    FUZZ_CHECK(pos.from_fen(fen));
    for(const bool best : {true, false})
    {
      const Move move = book.get_move(pos, best);
      FUZZ_CHECK(move == MoveNone || move_is_legal(pos, move));
    }
  }
  return 0;
}
