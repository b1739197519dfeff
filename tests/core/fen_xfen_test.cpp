// Castling letters of X-FEN: with Chess960 on, K, Q, k and q name the outermost rook on
// their side of the king wherever the king and rooks stand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/position.h"
#include "tests/core/core_environment.h"

namespace {

TEST(XFen, StandardLettersNameTheOutermostRooks) {
  const struct {
    const char* fen;
    bool chess960;
    const char* written;
  } cases[] = {
      {"1r2k1r1/pppppppp/8/8/8/8/PPPPPPPP/1R2K1R1 w KQkq - 0 1", true,
       "1r2k1r1/pppppppp/8/8/8/8/PPPPPPPP/1R2K1R1 w GBgb -"},
      // Without Chess960 the letters name the corner rooks, which are missing here.
      {"1r2k1r1/pppppppp/8/8/8/8/PPPPPPPP/1R2K1R1 w KQkq - 0 1", false,
       "1r2k1r1/pppppppp/8/8/8/8/PPPPPPPP/1R2K1R1 w - -"},
      {"rk5r/pppppppp/8/8/8/8/PPPPPPPP/RK5R w KQkq - 0 1", true, "rk5r/pppppppp/8/8/8/8/PPPPPPPP/RK5R w HAha -"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true,
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"},
      // The outer of two rooks on one side; an inner one needs its file letter.
      {"rr2k2r/8/8/8/8/8/8/RR2K2R w KQkq - 0 1", true, "rr2k2r/8/8/8/8/8/8/RR2K2R w KQkq -"},
      {"rr2k2r/8/8/8/8/8/8/RR2K2R w KBkb - 0 1", true, "rr2k2r/8/8/8/8/8/8/RR2K2R w HBhb -"},
      // A letter with no rook on its side names nothing; the other side's right stays.
      {"1r2k3/8/8/8/8/8/8/1R2K3 w KQkq - 0 1", true, "1r2k3/8/8/8/8/8/8/1R2K3 w Bb -"},
      {"4k3/8/8/8/8/8/8/R6K w Q - 0 1", true, "4k3/8/8/8/8/8/8/R6K w - -"},
      {"4k3/8/8/8/8/8/8/R3K1R1 w KQ - 0 1", true, "4k3/8/8/8/8/8/8/R3K1R1 w GA -"},
  };
  for (const auto& c : cases) {
    Position pos;
    EXPECT_TRUE(pos.from_fen(c.fen, c.chess960)) << c.fen;
    EXPECT_EQ(pos.to_fen(), c.written) << c.fen << (c.chess960 ? " (Chess960)" : "");
    // What is written reads back the same in either mode.
    for (const bool chess960 : {false, true}) {
      Position reread;
      EXPECT_TRUE(reread.from_fen(pos.to_fen(), chess960));
      EXPECT_EQ(reread.to_fen(), c.written) << c.fen;
      EXPECT_EQ(reread.get_key(), pos.get_key()) << c.fen;
    }
  }
}

}  // namespace
