/*
 * Pins the numeric rules that steer the search: reductions, futility margins, use of stored
 * values, history scores, extensions, killers and threat checks. The earlier tests feed plain
 * numbers to the functions, while the later ones set up small positions and parse moves against
 * them. Two fixtures do the global setup once per suite, so tests that read the search tables or
 * build positions belong on one of them.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/search/extension_amounts.h"
#include "engine/search/history.h"
#include "engine/search/search_params.h"
#include "engine/search/search_stack.h"
#include "engine/search/tt.h"

namespace {

class SearchTablesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { init_search_tables(); }
};

TEST_F(SearchTablesTest, ReductionMatrixEntries) {
  struct Case {
    NodeType type;
    int plies, moves, expected;
  } cases[] = {
      {NonPV, 3, 4, 2}, {NonPV, 8, 10, 6}, {NonPV, 16, 16, 10}, {NonPV, 63, 63, 22}, {NonPV, 3, 3, 0},
      {NonPV, 0, 40, 0}, {NonPV, 40, 0, 0}, {PV, 4, 10, 2}, {PV, 16, 16, 5}, {PV, 63, 63, 11},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReductionMatrix[c.type][c.plies][c.moves], c.expected) << c.type << " " << c.plies << " " << c.moves;
}

// The lookup halves the depth to get the row and caps both indices at 63. Depth 17 therefore reads
// row 8, and depth 500 with 1000 moves reads the last entry instead of running past the matrix.
TEST_F(SearchTablesTest, ReductionLookupHalvesDepthAndCapsIndices) {
  EXPECT_EQ(reduction(NonPV, Depth(6), 3), 0);
  EXPECT_EQ(reduction(NonPV, Depth(16), 4), 3);
  EXPECT_EQ(reduction(PV, Depth(16), 4), 0);
  EXPECT_EQ(reduction(NonPV, Depth(500), 1000), ReductionMatrix[NonPV][63][63]);
  EXPECT_EQ(reduction(NonPV, Depth(17), 10), ReductionMatrix[NonPV][8][10]);
}

// A row starts at its own margin and falls by 8 per move number without a floor at zero: row 3
// runs from 381 down to 381 - 504 = -123.
TEST_F(SearchTablesTest, FutilityMarginsFirstColumnAndSlope) {
  const int column0[16] = {45, 45, 269, 381, 493, 493, 605, 605, 717, 717, 717, 717, 829, 829, 829, 829};
  for (int k = 0; k < 16; k++)
    for (int l = 0; l < 64; l++) EXPECT_EQ(FutilityMarginsMatrix[k][l], column0[k] - 8 * l) << k << " " << l;
}

// Here the depth is the row itself, not halved: depth 3 at move 10 gives 381 - 80 = 301. Depth 14
// no longer uses the matrix and gets 60002, far above its entries. Move numbers are capped at 63,
// and negative depths read row 0.
TEST_F(SearchTablesTest, FutilityMarginLookup) {
  EXPECT_EQ(futility_margin(Depth(3), 10), 301);
  EXPECT_EQ(futility_margin(Depth(14), 0), 60002);
  EXPECT_EQ(futility_margin(Depth(13), 100), FutilityMarginsMatrix[13][63]);
  EXPECT_EQ(futility_margin(Depth(-3), 2), FutilityMarginsMatrix[0][2]);
}

TEST_F(SearchTablesTest, FutilityMoveCounts) {
  const int expected[32] = {4,  4,  4,  5,   5,   5,   7,   7,   11,  11,   11,   19,   19,   19,   35,   35,
                            67, 67, 67, 131, 131, 131, 259, 259, 515, 515, 515, 1027, 1027, 1027, 2051, 2051};
  for (int d = 0; d < 32; d++) EXPECT_EQ(futility_move_count(Depth(d)), expected[d]) << d;
  EXPECT_EQ(futility_move_count(Depth(10)), 11);
  EXPECT_EQ(futility_move_count(Depth(32)), 512);
}

// Slots are filled in place, as in the table: they are not copied.
void fill(TTEntry& e, Value v, ValueType t, Depth d) { e.save(1, v, t, d, MoveNone, 0, ValueNone, ValueNone); }

// An exact value replaces the static one in both directions. An upper bound can only lower it and
// a lower bound only raise it, so against 300 an upper bound of 500 changes nothing.
TEST(RefineEval, UsesBoundOnlyOnItsSide) {
  struct Case {
    ValueType type;
    Value stored, staticValue, expected;
  } cases[] = {
      {ValueTypeExact, Value(50), Value(300), Value(50)},   {ValueTypeExact, Value(500), Value(300), Value(500)},
      {ValueTypeUpper, Value(500), Value(300), Value(300)}, {ValueTypeUpper, Value(100), Value(300), Value(100)},
      {ValueTypeLower, Value(500), Value(300), Value(500)}, {ValueTypeLower, Value(100), Value(300), Value(300)},
      {ValueTypeNone, Value(500), Value(300), Value(300)},
  };
  for (const Case& c : cases) {
    TTEntry e;
    fill(e, c.stored, c.type, Depth(4));
    EXPECT_EQ(refine_eval(&e, c.staticValue, 0), c.expected) << c.type << " " << c.stored;
  }
  EXPECT_EQ(refine_eval(nullptr, Value(123), 3), 123);
}

// Mate values are stored relative to the entry's node, so reading one at ply 4 adds those plies:
// 10 from the node becomes 14 from the root.
TEST(RefineEval, ConvertsMateDistanceToThePly) {
  TTEntry e;
  fill(e, Value(ValueMate - 10), ValueTypeExact, Depth(4));
  EXPECT_EQ(refine_eval(&e, Value(0), 4), ValueMate - 14);
}

// Two conditions must both hold. The entry is deep enough or holds a mate score, and its bound
// settles the comparison with beta: a lower bound of 200 or an upper bound of 50 does so against
// 100. An exact value of 200 passes as well.
TEST(CanUseTTValue, DepthOrMateAndBound) {
  struct Case {
    ValueType type;
    Value stored;
    Depth entryDepth, depth;
    Value beta;
    bool expected;
  } cases[] = {
      {ValueTypeLower, Value(200), Depth(6), Depth(6), Value(100), true},
      {ValueTypeLower, Value(200), Depth(4), Depth(6), Value(100), false},  // too shallow
      {ValueTypeLower, Value(50), Depth(6), Depth(6), Value(100), false},   // bound on the wrong side
      {ValueTypeUpper, Value(50), Depth(6), Depth(6), Value(100), true},
      {ValueTypeUpper, Value(200), Depth(6), Depth(6), Value(100), false},
      {ValueTypeExact, Value(200), Depth(6), Depth(6), Value(100), true},
      {ValueTypeNone, Value(200), Depth(6), Depth(6), Value(100), false},
      {ValueTypeLower, Value(29950), Depth(0), Depth(20), Value(100), true},   // a mate found shallowly holds
      {ValueTypeUpper, Value(-29950), Depth(0), Depth(20), Value(100), true},
  };
  for (const Case& c : cases) {
    TTEntry e;
    fill(e, c.stored, c.type, c.entryDepth);
    EXPECT_EQ(can_use_tt_value(&e, c.depth, c.beta, 0), c.expected) << c.type << " " << c.stored;
  }
}

Piece knight = WhiteKnight;

TEST(History, SuccessAndFailureAddTheSquaredDepth) {
  History h;
  h.success(knight, SquareF3, Depth(4));
  h.failure(knight, SquareC3, Depth(6));
  EXPECT_EQ(h.move_ordering_score(knight, SquareF3), 16);
  EXPECT_EQ(h.move_ordering_score(knight, SquareC3), -36);
  h.clear();
  EXPECT_EQ(h.move_ordering_score(knight, SquareF3), 0);
}

// One entry at the bound halves the whole table, which keeps the proportions between moves. The
// division truncates toward zero: 100,099 becomes 50,049, 9801 becomes 4900 and -9 becomes -4.
TEST(History, ReachingTheBoundHalvesEveryEntry) {
  History h;
  h.success(knight, SquareF3, Depth(99));   // 9801
  h.failure(BlackPawn, SquareE5, Depth(3));  // -9
  for (int i = 0; i < 9; i++) h.success(WhiteQueen, SquareD4, Depth(100));
  h.success(WhiteQueen, SquareD4, Depth(99));  // 99,801
  h.success(WhiteQueen, SquareD4, Depth(14));  // 99,997
  h.success(WhiteQueen, SquareD4, Depth(1));   // 99,998
  h.success(WhiteQueen, SquareD4, Depth(1));   // 99,999
  ASSERT_EQ(h.move_ordering_score(WhiteQueen, SquareD4), 99999);
  h.success(WhiteQueen, SquareD4, Depth(10));  // 100,099, then halved
  EXPECT_EQ(h.move_ordering_score(WhiteQueen, SquareD4), 50049);
  EXPECT_EQ(h.move_ordering_score(knight, SquareF3), 4900);
  EXPECT_EQ(h.move_ordering_score(BlackPawn, SquareE5), -4);
}

// The tenth failure brings the score to exactly -100,000, so reaching the bound is enough to
// trigger the halving.
TEST(History, NegativeBoundHalvesToo) {
  History h;
  for (int i = 0; i < 10; i++) h.failure(knight, SquareF3, Depth(100));
  EXPECT_EQ(h.move_ordering_score(knight, SquareF3), -50000);
}

// The stored gain becomes the larger of the new value and the old one minus 1. After 40, a gain of
// 10 leaves 39, and one high gain fades slowly.
TEST(History, GainKeepsTheMaximumAndDecaysByOne) {
  History h;
  h.set_gain(knight, SquareF3, Value(40));
  EXPECT_EQ(h.gain(knight, SquareF3), 40);
  h.set_gain(knight, SquareF3, Value(10));
  EXPECT_EQ(h.gain(knight, SquareF3), 39);
  h.set_gain(knight, SquareF3, Value(39));
  EXPECT_EQ(h.gain(knight, SquareF3), 39);
  h.set_gain(knight, SquareF3, Value(-5));
  EXPECT_EQ(h.gain(knight, SquareF3), 38);
}

class SearchRulesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }

  // Check, single evasion, pawn to the 7th, passed pawn, pawn ending, mate threat: (non-PV, PV).
  static constexpr ExtensionAmounts Amounts = {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 1}, {1, 2}};

  // Works out the capture and check flags from the position before the move. Single evasion and
  // mate threat stay false here and have their own test below.
  template <NodeType Type>
  static std::pair<int, bool> extend(const char* fen, const char* move) {
    Position pos(fen, 0);
    Move m = move_from_string(pos, move);
    bool dangerous = false;
    Depth ext = extension<Type>(Amounts, pos, m, pos.move_is_capture_or_promotion(m), pos.move_is_check(m), false, false,
                                &dangerous);
    return {int(ext), dangerous};
  }
};

// Amounts add up and are then cut to 2. For b6b7 the two pawn amounts give 1 + 1 = 2 in non-PV
// nodes and 2 + 2 = 4, cut to 2, in PV nodes. For e4d5 in a PV node, 1 for the pawn ending and 1
// for the capture make 2.
TEST_F(SearchRulesTest, Extensions) {
  struct Case {
    const char* fen;
    const char* move;
    int nonPV;
    int pv;
    bool dangerous;
  } cases[] = {
      // A check that loses the queen is not extended but stays dangerous.
      {"3rk3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d7", 0, 0, true},
      {"3rk3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1a4", 1, 2, true},
      // Passed pawn to the 7th: both amounts, cut to one ply.
      {"4k3/8/1P6/8/8/8/8/4K3 w - - 0 1", "b6b7", 2, 2, true},
      {"4k3/8/8/1P6/8/8/8/4K3 w - - 0 1", "b5b6", 1, 2, true},
      {"4k3/2p5/8/8/1P6/8/8/4K3 w - - 0 1", "b4b5", 0, 0, false},
      // Taking the last piece leaves a pawn ending; PV nodes add half a ply for a safe capture.
      {"4k3/2p5/8/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", 1, 2, true},
      {"4k3/8/8/3r4/8/8/8/3RK3 w - - 0 1", "d1d5", 0, 1, false},
      {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a5", 0, 0, false},
  };
  for (const Case& c : cases) {
    auto nonPV = extend<NonPV>(c.fen, c.move);
    auto pv = extend<PV>(c.fen, c.move);
    EXPECT_EQ(nonPV.first, c.nonPV) << c.fen << " " << c.move;
    EXPECT_EQ(pv.first, c.pv) << c.fen << " " << c.move;
    // In PV nodes a positive extension also marks the move dangerous: d1d5 is flagged there but
    // not in the non-PV node.
    EXPECT_EQ(pv.second, c.dangerous || c.pv > 0) << c.fen << " " << c.move;
    EXPECT_EQ(nonPV.second, c.dangerous) << c.fen << " " << c.move;
  }
}

TEST_F(SearchRulesTest, SingleEvasionAndMateThreatAreDangerous) {
  Position pos("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 0);
  Move m = move_from_string(pos, "a1a5");
  bool dangerous = false;
  EXPECT_EQ(extension<PV>(Amounts, pos, m, false, false, true, true, &dangerous), 2);
  EXPECT_TRUE(dangerous);
  EXPECT_EQ(extension<NonPV>(Amounts, pos, m, false, false, false, true, &dangerous), 1);
  EXPECT_TRUE(dangerous);
}

// The cutoff move is itself in the searched list and must not be penalised with the others: at
// depth 4 it ends at +16, not 0, while the earlier quiet move gets -16.
TEST_F(SearchRulesTest, UpdateHistoryRewardsTheCutoffAndPenalisesEarlierQuietMoves) {
  Position pos("4k3/8/4p3/r2n4/8/1B6/8/R3K3 w - - 0 1", 0);
  Move searched[] = {move_from_string(pos, "a1a5"), move_from_string(pos, "a1a3"), move_from_string(pos, "b3d1")};
  History h;
  update_history(h, pos, searched[2], Depth(4), searched, 3);
  EXPECT_EQ(h.move_ordering_score(WhiteBishop, SquareD1), 16);
  EXPECT_EQ(h.move_ordering_score(WhiteRook, SquareA3), -16);
  EXPECT_EQ(h.move_ordering_score(WhiteRook, SquareA5), 0);  // captures are left alone

  History single;
  update_history(single, pos, searched[1], Depth(4), searched + 1, 1);
  EXPECT_EQ(single.move_ordering_score(WhiteRook, SquareA3), 16);
  EXPECT_EQ(single.move_ordering_score(WhiteRook, SquareA5), 0);
}

// The move is already on the board, and the second value is seen from the opponent's side: -30
// means 30 for the mover, a gain of 20 over 10. Were the null move or the capture counted, 10 and
// -300 would give 290.
TEST_F(SearchRulesTest, UpdateGainsOnlyForQuietMovesWithBothValues) {
  Position pos("4k3/8/4p3/r2n4/8/1B6/8/R3K3 w - - 0 1", 0);
  StateInfo st;
  Move quiet = move_from_string(pos, "b3c2");
  pos.do_move(quiet, st);
  History h;
  update_gains(h, pos, quiet, Value(10), Value(-30));
  EXPECT_EQ(h.gain(WhiteBishop, SquareC2), 20);
  update_gains(h, pos, quiet, ValueNone, Value(-300));
  update_gains(h, pos, MoveNull, Value(10), Value(-300));
  EXPECT_EQ(h.gain(WhiteBishop, SquareC2), 20);
  pos.undo_move(quiet);

  Move capture = move_from_string(pos, "a1a5");
  pos.do_move(capture, st);
  update_gains(h, pos, capture, Value(10), Value(-300));
  EXPECT_EQ(h.gain(WhiteRook, SquareA5), 0);
  pos.undo_move(capture);
}

// Recording the same move twice must not fill both slots. A new move takes slot 0 and pushes the
// former one to slot 1.
TEST_F(SearchRulesTest, RecordKillerKeepsTwoDistinctMoves) {
  SearchStack ss;
  ss.initKillers();
  Move a = make_move(SquareA2, SquareA3), b = make_move(SquareB2, SquareB3);
  record_killer(&ss, a);
  record_killer(&ss, a);
  EXPECT_EQ(ss.killers[0], a);
  EXPECT_EQ(ss.killers[1], MoveNone);
  record_killer(&ss, b);
  EXPECT_EQ(ss.killers[0], b);
  EXPECT_EQ(ss.killers[1], a);
}

// Both moves are built from squares alone and are not played here. The board already shows the
// position after m1, with the knight on c3, so m1's start square is empty.
TEST_F(SearchRulesTest, NullThreatConnectedToThePreviousMove) {
  // Black's last move m1 and its threat m2, White to move.
  Position pos("r3k3/8/8/8/8/2n5/8/R3K3 w - - 0 1", 0);
  struct Case {
    Square f1, t1, f2, t2;
    bool expected;
  } cases[] = {
      {SquareB5, SquareC3, SquareC3, SquareE2, true},   // the same piece moves again
      {SquareB5, SquareC3, SquareA8, SquareB8, false},
      {SquareA4, SquareC3, SquareA8, SquareA1, true},   // the knight opened the a-file
      {SquareB5, SquareC3, SquareA8, SquareA4, true},   // the knight now guards the rook's target
      {SquareB5, SquareC3, SquareA8, SquareA6, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(null_threat_connected(pos, make_move(c.f1, c.t1), make_move(c.f2, c.t2)), c.expected)
        << c.f1 << c.t1 << c.f2 << c.t2;
  // The threat lands on e2, the square the previous move left, which is enough to connect them.
  EXPECT_TRUE(null_threat_connected(pos, make_move(SquareE2, SquareD4), make_move(SquareA8, SquareE2)));

  // The bishop's arrival on a5 turns the knight on c3 into a discovered check.
  Position discovered("4k3/8/8/b7/8/2n5/8/4K3 w - - 0 1", 0);
  EXPECT_TRUE(null_threat_connected(discovered, make_move(SquareB6, SquareA5), make_move(SquareC3, SquareB1)));
}

// Guarding e2 with a1a2 counts when a knight stands there, since the attacker is a knight too, but
// not when it is a bishop. Rook to a3 attacks the knight on c3, yet that alone is not taken as an
// answer to the threat.
TEST_F(SearchRulesTest, MoveMeetsThreat) {
  struct Case {
    const char* fen;
    const char* move;
    Square threatFrom, threatTo;
    bool expected;
  } cases[] = {
      {"4k3/8/8/8/8/2n5/4B3/R3K3 w - - 0 1", "e2f3", SquareC3, SquareE2, true},   // the piece steps away
      {"4k3/8/8/8/8/2n5/4N3/R3K3 w - - 0 1", "a1a2", SquareC3, SquareE2, true},   // defended against an equal
      {"4k3/8/8/8/8/2n5/4N3/R3K3 w - - 0 1", "a1a3", SquareC3, SquareE2, false},
      {"4k3/8/8/8/8/2n5/4B3/R3K3 w - - 0 1", "a1a2", SquareC3, SquareE2, false},  // knight still wins the bishop
      {"r3k3/8/8/8/8/8/8/RB2K3 w - - 0 1", "b1a2", SquareA8, SquareA1, true},     // the line is blocked safely
      {"r3k3/8/8/8/8/8/8/RB2K3 w - - 0 1", "e1e2", SquareA8, SquareA1, false},
  };
  for (const Case& c : cases) {
    Position pos(c.fen, 0);
    EXPECT_EQ(move_meets_threat(pos, move_from_string(pos, c.move), make_move(c.threatFrom, c.threatTo)),
              c.expected)
        << c.fen << " " << c.move;
  }
}

}  // namespace
