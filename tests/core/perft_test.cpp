/*
 * Compares perft_count with the stored leaf counts of each reference position, then compares the
 * FEN to see that the walk restored the board.
 */
#include <gtest/gtest.h>

#include "engine/core/bitboard.h"
#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"
#include "tests/core/perft_data.h"

namespace {

TEST(Perft, KnownCountsOfTheReferencePositions) {
  const std::vector<PerftCase> cases = read_perft_cases("tests/core/data/perft.epd");
  // Without this, a missing file would pass with nothing tested.
  ASSERT_GE(cases.size(), 6u);
  for (const PerftCase& c : cases) {
    Position pos(c.fen, 0);
    const std::string fenBefore = pos.to_fen();
    for (auto [depth, expected] : c.counts)
      EXPECT_EQ(perft_count(pos, depth), expected) << c.fen << " depth " << depth;
    EXPECT_EQ(pos.to_fen(), fenBefore);
  }
}

}  // namespace
