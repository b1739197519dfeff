#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/eval/pawns.h"
#include "engine/protocol/application.h"

namespace {

Square sq(const char* name) { return make_square(File(name[0] - 'a'), Rank(name[1] - '1')); }

Bitboard squares(std::initializer_list<const char*> names) {
  Bitboard b = 0;
  for (const char* name : names)
    b |= SetMaskBB[sq(name)];
  return b;
}

class PawnTableTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }

  PawnInfo* info(const char* fen) {
    positions.emplace_back(fen, 0);
    return table.get_pawn_info(positions.back());
  }

  PawnInfoTable table{16384};
  std::deque<Position> positions;  // positions point into themselves: never relocated
};

struct StructureCase {
  const char* name;
  const char* fen;
  int mg, eg;
  Bitboard passed;
};

TEST_F(PawnTableTest, StructureScore) {
  const StructureCase cases[] = {
    // Every pawn stands beside a friend: both sides get the same chain bonus.
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, 0, 0},
    // Isolated on a file without enemy pawns: one and a half penalties.
    {"isolated", "4k3/8/8/8/3P4/8/8/4K3 w - - 0 1", -60, -52, squares({"d4"})},
    // Only the front pawn of a doubled pair is doubled; only it is passed.
    {"doubled", "4k3/8/8/8/8/4P3/4P3/4K3 w - - 0 1", -143, -152, squares({"e3"})},
    {"tripled", "4k3/8/8/8/4P3/4P3/4P3/4K3 w - - 0 1", -226, -252, squares({"e4"})},
    // e3 cannot be defended and d5 controls the square in front of its friend:
    // backward (with no enemy pawn on its file); d4 is chained; the black d5
    // pawn is isolated.
    {"backward", "4k3/8/8/3p4/3P4/4P3/8/4K3 w - - 0 1", 5, -12, 0},
    // d4 is a candidate (c4 supports it against c6) and chained; the opposed c4 is not.
    {"candidate", "4k3/8/2p5/8/2PP4/8/8/4K3 w - - 0 1", 81, 62, 0},
  };
  for (const StructureCase& c : cases) {
    PawnInfo* pi = info(c.fen);
    EXPECT_EQ(score_mg(pi->pawns_score()), c.mg) << c.name;
    EXPECT_EQ(score_eg(pi->pawns_score()), c.eg) << c.name;
    EXPECT_EQ(pi->passed_pawns(), c.passed) << c.name;
  }
}

TEST_F(PawnTableTest, StartPositionFiles) {
  PawnInfo* pi = info("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  for (File f = FileA; f <= FileH; ++f) {
    EXPECT_FALSE(pi->file_is_half_open(White, f));
    EXPECT_FALSE(pi->file_is_half_open(Black, f));
  }
  EXPECT_EQ(pi->pawn_attacks(White), RankBB[Rank3]);
  EXPECT_EQ(pi->pawn_attacks(Black), RankBB[Rank6]);
  // No file without pawns: the home-row squares plus the levers against the
  // enemy pawns five ranks ahead, none of them without a neighbour.
  EXPECT_EQ(pi->ks_storm_value(White), (-10 - 19 - 28 - 33 - 33) + (-23 - 18 - 18 - 18));
  EXPECT_EQ(pi->qs_storm_value(White), (-22 - 22 - 22 - 14 - 6) + (-28 - 28 - 28 - 33));
  EXPECT_EQ(pi->ks_storm_value(Black), pi->ks_storm_value(White));
  EXPECT_EQ(pi->qs_storm_value(Black), pi->qs_storm_value(White));
}

TEST_F(PawnTableTest, HalfOpenFiles) {
  PawnInfo* pi = info("4k3/8/8/8/8/4P3/4P3/4K3 w - - 0 1");
  EXPECT_FALSE(pi->file_is_half_open(White, FileE));
  EXPECT_TRUE(pi->file_is_half_open(White, FileD));
  EXPECT_TRUE(pi->file_is_half_open(Black, FileE));
  EXPECT_TRUE(pi->has_open_file_to_left(White, FileE));
  EXPECT_TRUE(pi->has_open_file_to_right(White, FileE));

  pi = info("4k3/8/8/8/8/8/P6P/4K3 w - - 0 1");
  EXPECT_FALSE(pi->has_open_file_to_left(White, FileA));
  EXPECT_FALSE(pi->has_open_file_to_right(White, FileH));
  EXPECT_TRUE(pi->has_open_file_to_right(White, FileA));
}

// Pawnless boards have pawn key 0; a fresh table must still compute their entry
// (every file open) rather than hand out an empty slot.
TEST_F(PawnTableTest, PawnlessBoardOnAFreshTable) {
  PawnInfo* pi = info("6k1/8/8/3b4/3R4/8/5n2/4K3 w - - 0 1");
  for (File f = FileA; f <= FileH; ++f) {
    EXPECT_TRUE(pi->file_is_half_open(White, f));
    EXPECT_TRUE(pi->file_is_half_open(Black, f));
  }
}

TEST_F(PawnTableTest, PawnAttacksDoNotWrap) {
  PawnInfo* pi = info("4k3/p6p/8/8/8/8/P6P/4K3 w - - 0 1");
  EXPECT_EQ(pi->pawn_attacks(White), squares({"b3", "g3"}));
  EXPECT_EQ(pi->pawn_attacks(Black), squares({"b6", "g6"}));
}

TEST_F(PawnTableTest, StormLever) {
  // g5 levers against h6, which has no neighbour on the rook file: fourfold.
  PawnInfo* pi = info("4k3/8/7p/6P1/8/8/8/4K3 w - - 0 1");
  EXPECT_EQ(pi->ks_storm_value(White), 26 + 26 + 19 - 4 * 10);
  EXPECT_EQ(pi->qs_storm_value(White), 31 + 31 + 18);
}

TEST_F(PawnTableTest, KingShelter) {
  PawnInfo* pi = info("6k1/5ppp/8/8/8/8/5PPP/6K1 w - - 0 1");
  EXPECT_EQ(pi->get_king_shelter(positions.back(), White, sq("g1")), 192);
  EXPECT_EQ(pi->get_king_shelter(positions.back(), Black, sq("g8")), 192);

  pi = info("6k1/8/8/8/8/5PP1/5PPP/6K1 w - - 0 1");
  EXPECT_EQ(pi->get_king_shelter(positions.back(), White, sq("g1")), 256);
  EXPECT_EQ(pi->get_king_shelter(positions.back(), White, sq("g1")), 256);
  EXPECT_EQ(pi->get_king_shelter(positions.back(), White, sq("h2")), 64);
}

TEST_F(PawnTableTest, RepeatedLookupReturnsTheCachedEntry) {
  PawnInfo* first = info("4k3/8/8/3p4/3P4/4P3/8/4K3 w - - 0 1");
  PawnInfo* second = info("4k3/8/8/3p4/3P4/4P3/8/3K4 b - - 0 1");
  EXPECT_EQ(first, second);
}

}  // namespace
