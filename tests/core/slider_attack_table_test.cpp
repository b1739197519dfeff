// The slider attack blocks the engine reads, compiled in from the build's generator or filled at
// its start-up, must be what the builder computes, entry for entry.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/bitboard.h"
#include "tests/core/core_environment.h"

namespace {

Bitboard RookAttacks[RookAttackCount];
Bitboard BishopAttacks[BishopAttackCount];

TEST(SliderAttackTable, EngineBlocksEqualComputedOnes) {
  build_slider_attacks(RookAttacks, BishopAttacks);
  EXPECT_EQ(std::memcmp(RookAttacks, RAttacks, sizeof RookAttacks), 0);
  EXPECT_EQ(std::memcmp(BishopAttacks, BAttacks, sizeof BishopAttacks), 0);
}

// The pseudo attacks are computed at start-up; the empty occupancy's entry of each block holds them.
TEST(SliderAttackTable, EmptyBoardEntriesArePseudoAttacks) {
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    EXPECT_EQ(RAttacks[RAttackIndex[s]], RookPseudoAttacks[s]) << s;
    EXPECT_EQ(BAttacks[BAttackIndex[s]], BishopPseudoAttacks[s]) << s;
    EXPECT_EQ(QueenPseudoAttacks[s], RookPseudoAttacks[s] | BishopPseudoAttacks[s]) << s;
  }
  EXPECT_EQ(RAttackIndex[SquareH8] + (1 << (32 - RShift[SquareH8])), RookAttackCount);
  EXPECT_EQ(BAttackIndex[SquareH8] + (1 << (32 - BShift[SquareH8])), BishopAttackCount);
}

}  // namespace
