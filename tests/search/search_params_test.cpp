#include <gtest/gtest.h>

#include "engine/search/history.h"
#include "engine/search/search_params.h"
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

TEST_F(SearchTablesTest, ReductionLookupHalvesDepthAndCapsIndices) {
  EXPECT_EQ(reduction(NonPV, Depth(6), 3), 0);
  EXPECT_EQ(reduction(NonPV, Depth(16), 4), 3);
  EXPECT_EQ(reduction(PV, Depth(16), 4), 0);
  EXPECT_EQ(reduction(NonPV, Depth(500), 1000), ReductionMatrix[NonPV][63][63]);
  EXPECT_EQ(reduction(NonPV, Depth(17), 10), ReductionMatrix[NonPV][8][10]);
}

TEST_F(SearchTablesTest, FutilityMarginsFirstColumnAndSlope) {
  const int column0[16] = {45, 45, 269, 381, 493, 493, 605, 605, 717, 717, 717, 717, 829, 829, 829, 829};
  for (int k = 0; k < 16; k++)
    for (int l = 0; l < 64; l++) EXPECT_EQ(FutilityMarginsMatrix[k][l], column0[k] - 8 * l) << k << " " << l;
}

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

TTEntry entry(Value v, ValueType t, Depth d) {
  TTEntry e;
  e.save(1, v, t, d, MoveNone, 0, ValueNone, ValueNone);
  return e;
}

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
    TTEntry e = entry(c.stored, c.type, Depth(4));
    EXPECT_EQ(refine_eval(&e, c.staticValue, 0), c.expected) << c.type << " " << c.stored;
  }
  EXPECT_EQ(refine_eval(nullptr, Value(123), 3), 123);
}

TEST(RefineEval, ConvertsMateDistanceToThePly) {
  TTEntry e = entry(Value(ValueMate - 10), ValueTypeExact, Depth(4));
  EXPECT_EQ(refine_eval(&e, Value(0), 4), ValueMate - 14);
}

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
    TTEntry e = entry(c.stored, c.type, c.entryDepth);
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

TEST(History, NegativeBoundHalvesToo) {
  History h;
  for (int i = 0; i < 10; i++) h.failure(knight, SquareF3, Depth(100));
  EXPECT_EQ(h.move_ordering_score(knight, SquareF3), -50000);
}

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

}  // namespace
