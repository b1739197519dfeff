/*
 * Checks what Position says about attacks, pins and checks on small boards given as FEN text.
 * Answers that are sets of squares are compared as whole bitboards, so a square too many fails
 * just like a missing one. Predictions for a move are asked before it is made, and for checks the
 * move is then played on a second board to confirm the table's answer.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>

#include "engine/core/bitboard.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"

namespace {

Bitboard squares(std::initializer_list<Square> list) {
  Bitboard b = 0;
  for (Square s : list)
    b |= SetMaskBB[s];
  return b;
}

TEST(Attacks, AttackersAndAttacksFrom) {
  const Position pos("4k3/8/8/3p4/2P1n3/5B2/3R4/4K3 w - - 0 1", 0);
  EXPECT_EQ(pos.attackers_to(SquareD5), squares({SquareC4, SquareD2}));  // the knight shields it from f3
  // Attackers of both colours are returned: Black's pawn on d5 and White's bishop on f3.
  EXPECT_EQ(pos.attackers_to(SquareE4), squares({SquareD5, SquareF3}));
  // A ray takes in the first occupied square and ends there: d5 with the pawn belongs to the set,
  // d6 does not.
  EXPECT_EQ(pos.attacks_from(WhiteRook, SquareD2),
            squares({SquareD1, SquareD3, SquareD4, SquareD5, SquareA2, SquareB2, SquareC2, SquareE2, SquareF2,
                     SquareG2, SquareH2}));
  EXPECT_EQ(pos.attacks_from(BlackPawn, SquareD5), squares({SquareC4, SquareE4}));
  EXPECT_EQ(pos.attacks_from(PieceNone, SquareD5), 0u);
}

TEST(Attacks, PinsAndDiscoveredCheckCandidates) {
  // The bishop on d2 is pinned by the queen on a5.
  const Position pos("4k3/8/8/q7/4n3/8/3B4/4K3 w - - 0 1", 0);
  // The queen's diagonal runs a5, b4, c3, d2, e1, and the bishop is the one piece between her and
  // the king. Black's knight also stands before its king, but no white slider aims through it.
  EXPECT_EQ(pos.pinned_pieces(White), squares({SquareD2}));
  EXPECT_EQ(pos.pinned_pieces(Black), 0u);

  // The knight on e4 stands alone between the white rook and the black king.
  const Position rook("4k3/8/8/8/4N3/8/4R3/1K6 w - - 0 1", 0);
  // The colour is that of the piece that would move away, so the same line gives nothing for
  // Black.
  EXPECT_EQ(rook.discovered_check_candidates(White), squares({SquareE4}));
  EXPECT_EQ(rook.discovered_check_candidates(Black), 0u);
  // Two pieces on the line: neither is a candidate.
  const Position blocked("4k3/4p3/8/8/4N3/8/4R3/1K6 w - - 0 1", 0);
  // With the pawn on e7 still in the way, moving the knight would not open the file.
  EXPECT_EQ(blocked.discovered_check_candidates(White), 0u);
}

// A row for both move tests below. The move is coordinate text with a letter added for a
// promotion; why is printed when the row fails.
struct MoveCase {
  const char* fen;
  const char* move;
  bool expected;
  const char* why;
};

TEST(Attacks, MoveGivesCheck) {
  // In the en passant row two pawns leave the fifth rank at once, e5 by moving and d5 by being
  // taken, so the queen on b5 sees the king on h5. In the first castling row the rook lands on f1,
  // below the king on f8; in the second the king on e8 is off that file.
  const MoveCase cases[] = {
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", true, "direct rook check"},
      {"4k3/8/8/8/4N3/8/4R3/1K6 w - - 0 1", "e4c5", true, "the knight uncovers the rook"},
      {"4k3/8/8/8/4P3/8/4R3/1K6 w - - 0 1", "e4e5", false, "a pawn that stays on the line"},
      {"4k3/8/8/8/8/3P4/8/1K5R w - - 0 1", "d3d4", false, "a quiet pawn step"},
      {"4k3/8/8/4K3/8/8/8/4R3 w - - 0 1", "e5e4", false, "the king stays on the rook's file"},
      {"4k3/8/8/4K3/8/8/8/4R3 w - - 0 1", "e5d5", true, "the king leaves the rook's file"},
      {"k7/3P4/8/8/8/8/8/4K3 w - - 0 1", "d7d8q", true, "promotion to a queen on the king's rank"},
      {"k7/3P4/8/8/8/8/8/4K3 w - - 0 1", "d7d8n", false, "promotion to a knight"},
      {"8/1k1P4/8/8/8/8/8/4K3 w - - 0 1", "d7d8n", true, "knight promotion attacking the king"},
      {"8/8/1k6/3P4/8/8/8/4K3 w - - 0 1", "d5d6", false, "no check"},
      {"8/8/8/1Q1pP2k/8/8/8/4K3 w - d6 0 1", "e5d6", true, "en passant uncovers the queen on the rank"},
      {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true, "castling checks with the rook"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false, "castling without check"},
  };
  for (const MoveCase& c : cases) {
    const Position pos(c.fen, 0);
    const Move m = move_from_string(pos, c.move);
    // Move text that the parser does not accept stops here and is not mistaken for a wrong
    // prediction.
    ASSERT_NE(m, MoveNone) << c.why;
    EXPECT_EQ(pos.move_is_check(m), c.expected) << c.why;
    Position after(c.fen, 0);
    StateInfo st;
    after.do_move(m, st);
    // After the move the other side is to move, so is_check now speaks of the king that the
    // prediction was about.
    EXPECT_EQ(after.is_check(), c.expected) << c.why;
  }
}

TEST(Attacks, MoveAttacksSquare) {
  const MoveCase cases[] = {
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a7", true, "the rook reaches the rank"},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a2", false, "h8 stays out of reach"},
      {"4k3/8/8/8/8/8/8/RB2K3 w - - 0 1", "b1a2", true, "the bishop uncovers the rook on c1"},
      {"4k3/8/8/8/8/8/8/RB1NK3 w - - 0 1", "b1a2", false, "the knight on d1 still shields e1"},
  };
  // Matched to the rows above by index, so a new row needs its target at the same place here. The
  // third row, b1a2, clears b1, and the rook on a1 then reaches c1.
  const Square targets[] = {SquareE7, SquareH8, SquareC1, SquareE1};
  for (size_t i = 0; i < std::size(cases); i++) {
    const Position pos(cases[i].fen, 0);
    EXPECT_EQ(pos.move_attacks_square(move_from_string(pos, cases[i].move), targets[i]), cases[i].expected)
        << cases[i].why;
  }
}

}  // namespace
