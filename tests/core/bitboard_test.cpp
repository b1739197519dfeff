/*
 * Checks the bit functions and the precomputed board tables against answers found in another way:
 * listed squares, the compiler's builtins and a plain ray walk. Squares count from a1 = 0 along
 * the ranks to h8 = 63, and square s is bit s of a board. The fixture runs the start-up once,
 * before the first test reads a table. Random boards come from fixed seeds, so a failure shows up
 * again on the next run.
 */
#include <initializer_list>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/bitboard.h"
#include "engine/protocol/application.h"

namespace {

class Bitboards : public ::testing::Test {
 protected:
  // The whole start-up: it is what fills the slider blocks when they are not compiled in.
  static void SetUpTestSuite() { Application::initialize(); }
};

// Made with shifts and not with SetMaskBB, so the expected sets do not depend on a table under
// test.
Bitboard squares(std::initializer_list<Square> list) {
  Bitboard b = 0;
  for (Square s : list)
    b |= 1ULL << s;
  return b;
}

// Plain ray walk, independent of the tables, as the reference for slider lookups.
Bitboard walk(Square s, Bitboard occupied, const int (*steps)[2]) {
  Bitboard attacks = 0;
  for (int d = 0; d < 4; ++d)
    for (int f = s % 8 + steps[d][0], r = s / 8 + steps[d][1]; f >= 0 && f < 8 && r >= 0 && r < 8;
         f += steps[d][0], r += steps[d][1]) {
      // Added before the test for a blocker, so the blocker's own square counts as attacked: from
      // a1 with c1 occupied, the ray east gives b1 and c1.
      attacks |= 1ULL << (r * 8 + f);
      if (occupied >> (r * 8 + f) & 1)
        break;
    }
  return attacks;
}

// Each pair is a step in file, then in rank.
constexpr int RookSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BishopSteps[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

}  // namespace

TEST_F(Bitboards, BitScanFindsTheLowestSquare) {
  for (Square s = SquareA1; s <= SquareH8; ++s)
    ASSERT_EQ(first_1(SetMaskBB[s]), s);
  EXPECT_EQ(first_1(squares({SquareH8})), SquareH8);
  EXPECT_EQ(first_1(squares({SquareA1, SquareH8})), SquareA1);

  Bitboard b = squares({SquareE5});
  EXPECT_EQ(pop_1st_bit(&b), SquareE5);
  EXPECT_EQ(b, 0u);

  // h4 is bit 31 and a5 is bit 32, so the scan has to cross from the lower half of the board to
  // the upper in the right order.
  b = squares({SquareC2, SquareH4, SquareA5, SquareH8});
  for (Square s : {SquareC2, SquareH4, SquareA5, SquareH8})
    EXPECT_EQ(pop_1st_bit(&b), s);
  EXPECT_EQ(b, 0u);
}

TEST_F(Bitboards, CountsAgreeWithTheCompiler) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 10000; ++i) {
    Bitboard b = rng();
    // Each bit is left set with a chance of 1 in 8, about 8 bits a board; the plain random boards
    // have about 32.
    if (i % 2)
      b &= rng() & rng();  // sparse boards, mostly within count_1s_max_15's range
    int n = __builtin_popcountll(b);
    ASSERT_EQ(count_1s(b), n) << std::hex << b;
    // The builtin is undefined for 0, so an empty board is replaced by one with just a1 set, whose
    // answer is 0.
    ASSERT_EQ(first_1(b ? b : 1), b ? __builtin_ctzll(b) : 0);
    if (n <= 15) {
      ASSERT_EQ(count_1s_max_15(b), n) << std::hex << b;
    }
  }
  EXPECT_EQ(count_1s(~0ULL), 64);
  // 8 bits in the lowest byte and 7 in the highest: exactly the most this function may be given.
  EXPECT_EQ(count_1s_max_15(0xFFULL | 0x7FULL << 56), 15);
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(BitCount8Bit[byte], __builtin_popcount(byte));
}

TEST_F(Bitboards, SetAndClearMasks) {
  // SquareNone is a valid index: its set mask adds nothing and its clear mask removes nothing.
  EXPECT_EQ(SetMaskBB[SquareNone], 0u);
  EXPECT_EQ(ClearMaskBB[SquareNone], ~0ULL);
  Bitboard b = 0;
  set_bit(&b, SquareD5);
  EXPECT_TRUE(bit_is_set(b, SquareD5));
  clear_bit(&b, SquareD5);
  EXPECT_EQ(b, 0u);
}

TEST_F(Bitboards, StepAttacksStayOnTheBoard) {
  // Mostly squares at the edge, where plain arithmetic would wrap: h2 is 15, and a pawn's step of
  // 9 from there gives 24, which is a4. Pawns are listed with their captures, and rooks and
  // bishops with a single step.
  const struct {
    Piece piece;
    Square from;
    Bitboard expected;
  } cases[] = {
      {WhitePawn, SquareH2, squares({SquareG3})},
      {BlackPawn, SquareA7, squares({SquareB6})},
      {WhitePawn, SquareE8, 0},
      {WhiteKnight, SquareA1, squares({SquareB3, SquareC2})},
      {BlackKnight, SquareH8, squares({SquareG6, SquareF7})},
      {WhiteKing, SquareH1, squares({SquareG1, SquareG2, SquareH2})},
      {BlackRook, SquareA4, squares({SquareA3, SquareA5, SquareB4})},
      {WhiteBishop, SquareH5, squares({SquareG4, SquareG6})},
  };
  for (auto& c : cases)
    EXPECT_EQ(StepAttackBB[c.piece][c.from], c.expected) << c.piece << " on " << c.from;
  EXPECT_EQ(count_1s(StepAttackBB[WhiteKnight][SquareD4]), 8);
  EXPECT_EQ(StepAttackBB[15][SquareD4], 0u);
}

TEST_F(Bitboards, DirectionsDoNotWrapAroundTheBoard) {
  // h1 and a2 are 7 and 8, neighbours by number but on no common line.
  EXPECT_EQ(SignedDirectionTable[SquareH1][SquareA2], SignedDirectionNone);
  EXPECT_EQ(SignedDirectionTable[SquareA2][SquareH1], SignedDirectionNone);
  EXPECT_EQ(SignedDirectionTable[SquareE4][SquareE4], SignedDirectionNone);
  EXPECT_EQ(SignedDirectionTable[SquareE1][SquareE8], SignedDirectionNorth);
  EXPECT_EQ(SignedDirectionTable[SquareH8][SquareA1], SignedDirectionSouthWest);
  EXPECT_EQ(SignedDirectionTable[SquareB1][SquareA2], SignedDirectionNorthWest);
  EXPECT_EQ(SignedDirectionTable[SquareA4][SquareH4], SignedDirectionEast);
  EXPECT_EQ(DirectionTable[SquareE1][SquareE8], DirectionFile);
  EXPECT_EQ(DirectionTable[SquareA8][SquareH1], DirectionAntiDiagonal);
  EXPECT_EQ(DirectionTable[SquareB1][SquareC3], DirectionNone);
}

TEST_F(Bitboards, BetweenHoldsOnlyTheSquaresStrictlyBetween) {
  EXPECT_EQ(BetweenBB[SquareA1][SquareH8],
            squares({SquareB2, SquareC3, SquareD4, SquareE5, SquareF6, SquareG7}));
  // Squares on no common line have an empty set, and so do neighbours, so an empty result does not
  // tell the two apart.
  EXPECT_EQ(BetweenBB[SquareA1][SquareB3], 0u);
  EXPECT_EQ(BetweenBB[SquareE4][SquareE5], 0u);
  EXPECT_EQ(BetweenBB[SquareH1][SquareA2], 0u);
  EXPECT_EQ(BetweenBB[SquareE1][SquareA1], squares({SquareB1, SquareC1, SquareD1}));
}

// For two aligned squares the squares between are where the ray from each towards the other meet.
TEST_F(Bitboards, RaysAndBetweenAgree) {
  for (Square s1 = SquareA1; s1 <= SquareH8; ++s1)
    for (Square s2 = SquareA1; s2 <= SquareH8; ++s2) {
      int k = SignedDirectionTable[s1][s2];
      if (k == SignedDirectionNone)
        continue;
      // Direction codes come in pairs, the two ways along one line: k / 2 is the line and k ^ 1
      // the opposite way.
      ASSERT_EQ(DirectionTable[s1][s2], k / 2);
      ASSERT_TRUE(bit_is_set(RayBB[s1][k], s2));
      // From e1 to e8 the ray north holds e2 to e8 and the ray south from e8 holds e7 to e1, so
      // they share e2 to e7.
      ASSERT_EQ(BetweenBB[s1][s2], RayBB[s1][k] & RayBB[s2][k ^ 1]) << s1 << " " << s2;
    }
  EXPECT_EQ(RayBB[SquareH8][SignedDirectionNorth], 0u);
  // A ray leaves out its own square, so a1 is taken from the first rank.
  EXPECT_EQ(RayBB[SquareA1][SignedDirectionEast], RankBB[0] ^ 1);
}

TEST_F(Bitboards, PawnMasks) {
  // RankBB counts from 0, so these are the sixth to eighth ranks; with the files d, e and f they
  // make 9 squares.
  EXPECT_EQ(PassedPawnMask[White][SquareE5], (RankBB[5] | RankBB[6] | RankBB[7]) & ThisAndNeighboringFilesBB[FileE]);
  EXPECT_EQ(count_1s(PassedPawnMask[White][SquareE5]), 9);
  // The squares ahead on the neighbouring files, without the pawn's own. A pawn on the a-file has
  // just one neighbour, and ahead for Black is down the board.
  EXPECT_EQ(AttackSpanMask[Black][SquareA4], squares({SquareB3, SquareB2, SquareB1}));
  EXPECT_EQ(SquaresInFrontMask[White][SquareC6], squares({SquareC7, SquareC8}));
  EXPECT_EQ(SquaresInFrontMask[Black][SquareC1], 0u);
  EXPECT_EQ(PassedPawnMask[White][SquareH8], 0u);
  EXPECT_EQ(InFrontBB[White][Rank8], 0u);
  EXPECT_EQ(InFrontBB[Black][Rank1], 0u);
  EXPECT_EQ(InFrontBB[Black][Rank3], RankBB[0] | RankBB[1]);
  EXPECT_TRUE(SquaresByColorBB[Dark] & SetMaskBB[SquareA1]);
  EXPECT_EQ(SquaresByColorBB[Dark] | SquaresByColorBB[Light], ~0ULL);
}

TEST_F(Bitboards, SliderBlocksFillTheirTables) {
  // The block of h8 is the last one, so its start plus its size is the size of the table. The
  // rook's mask there has 12 squares, which gives a shift of 20 and 1 << 12 = 4096 entries.
  EXPECT_EQ(RAttackIndex[SquareH8] + (1 << (32 - RShift[SquareH8])), 102400);
  EXPECT_EQ(BAttackIndex[SquareH8] + (1 << (32 - BShift[SquareH8])), 5248);
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    // What is left after the shift has one index bit for each square of the mask.
    EXPECT_EQ(RShift[s], 32 - count_1s(RMask[s])) << s;
    EXPECT_EQ(BShift[s], 32 - count_1s(BMask[s])) << s;
  }
  // A piece on the far edge square of a ray hides nothing behind it, so a8 and h1 are left out, as
  // is the rook's own square.
  EXPECT_EQ(RMask[SquareA1], (FileBB[0] | RankBB[0]) & ~(SetMaskBB[SquareA1] | SetMaskBB[SquareA8] | SetMaskBB[SquareH1]));
}

// Every subset of every mask, so each table entry is checked, plus random outside squares.
TEST_F(Bitboards, SliderLookupsMatchARayWalk) {
  std::mt19937_64 rng(11);
  for (Square s = SquareA1; s <= SquareH8; ++s)
    for (auto [mask, steps, lookup] : {std::tuple{RMask[s], RookSteps, &rook_attacks_bb},
                                       std::tuple{BMask[s], BishopSteps, &bishop_attacks_bb}}) {
      Bitboard subset = 0;
      do {
        // Squares outside the mask are filled at random, since pieces there must not change the
        // result.
        Bitboard occupied = subset | (rng() & ~mask);
        ASSERT_EQ(lookup(s, occupied), walk(s, occupied, steps)) << s << std::hex << " " << occupied;
        // Subtracting the mask carries through its gaps: for mask 101 the subsets run 000, 001,
        // 100, 101 and back to 000, which ends the loop. The test at the end of the loop lets the
        // empty subset be checked too.
        subset = (subset - mask) & mask;  // next subset of the mask
      } while (subset);
    }
}

TEST_F(Bitboards, SliderEdgeCases) {
  EXPECT_EQ(rook_attacks_bb(SquareA1, squares({SquareB1, SquareA2})), squares({SquareB1, SquareA2}));
  EXPECT_EQ(queen_attacks_bb(SquareD4, 0), QueenPseudoAttacks[SquareD4]);
  // 14 squares by rook moves and 13 by bishop moves.
  EXPECT_EQ(count_1s(QueenPseudoAttacks[SquareD4]), 27);
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    // On an empty board a rook reaches 7 squares on its file and 7 on its rank, wherever it
    // stands.
    EXPECT_EQ(count_1s(RookPseudoAttacks[s]), 14);
    EXPECT_EQ(BishopPseudoAttacks[s], walk(s, 0, BishopSteps));
  }
}
