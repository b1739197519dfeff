/*
 * Calls search and qsearch directly on single nodes and checks the values they return at the
 * edges: finished games, the ply limit, mate-distance bounds, an excluded move, standing pat and
 * an abort. The fixture resets the shared table, the abort flag and the search stack before each
 * test, because the nodes read and write all three. Each call passes the stack entry that matches
 * its ply.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/search/alpha_beta.h"
#include "engine/search/quiescence.h"
#include "engine/search/search_control.h"
#include "engine/search/search_stack.h"
#include "engine/search/search_thread.h"
#include "engine/search/tt.h"

namespace {

const char* const Mated = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
const char* const Stalemate = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";
const char* const OneLegalMove = "k7/2K5/8/8/8/8/8/1R6 b - - 0 1";
const char* const Quiet = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";

class Node : public ::testing::Test {
protected:
  void SetUp() override {
    Application::initialize();
    th = &main_thread();
    TT.set_size(4);
    // A stored result from an earlier test could otherwise answer the node before the code under
    // test runs.
    TT.clear();
    Control.AbortSearch = false;
    for (int i = 0; i < SearchStackSize; ++i) {
      ss[i].init();
      ss[i].initKillers();
      ss[i].excludedMove = MoveNone;
      ss[i].skipNullMove = false;
    }
  }

  SearchThread* th = nullptr;
  SearchStack ss[SearchStackSize];
};

TEST_F(Node, GameEndsScoreByPly) {
  const int ply = 3;
  Position mated(Mated, 0), stalemate(Stalemate, 0);
  // Mate scores count from the root, so being mated at ply 3 must give mated_in(3) whatever the
  // window, node type or search function.
  EXPECT_EQ(search<PV>(*th, mated, &ss[ply], -ValueInfinite, ValueInfinite, Depth(4), ply), mated_in(ply));
  EXPECT_EQ(search<NonPV>(*th, mated, &ss[ply], -ValueInfinite, -ValueInfinite + 1, Depth(4), ply), mated_in(ply));
  EXPECT_EQ(qsearch<PV>(*th, mated, &ss[ply], -ValueInfinite, ValueInfinite, DepthZero, ply), mated_in(ply));
  EXPECT_EQ(search<PV>(*th, stalemate, &ss[ply], -ValueInfinite, ValueInfinite, Depth(4), ply), ValueDraw);
}

TEST_F(Node, PlyLimitScoresADraw) {
  Position pos(Mated, 0);
  // The position is checkmate, yet a draw is expected: the ply limit has to be tested before the
  // mate.
  EXPECT_EQ(search<PV>(*th, pos, &ss[PlyLimit], -ValueInfinite, ValueInfinite, Depth(4), PlyLimit), ValueDraw);
  EXPECT_EQ(qsearch<PV>(*th, pos, &ss[PlyLimit], -ValueInfinite, ValueInfinite, DepthZero, PlyLimit), ValueDraw);
}

TEST_F(Node, MateDistancePruningReturnsAlpha) {
  // Nothing here can mate sooner than the next ply.
  Position pos(Quiet, 0);
  const int ply = 4;
  // From ply 4 the earliest mate falls on ply 5, so no move can score above mate_in(5), and alpha
  // already stands there.
  const Value alpha = mate_in(ply + 1);
  EXPECT_EQ(search<NonPV>(*th, pos, &ss[ply], alpha, alpha + 1, Depth(6), ply), alpha);
}

TEST_F(Node, OnlyTheExcludedMoveReturnsAlpha) {
  Position pos(OneLegalMove, 0);
  MoveStack moves[MaxMovesPerPosition];
  ASSERT_EQ(generate_moves(pos, moves) - moves, 1);
  // As in a singular-extension test: the move excluded, null moves off, and a window
  // the static value does not prune (a rook down, far above -20000).
  ss[2].excludedMove = moves[0].move;
  ss[2].skipNullMove = true;
  // The only move is set aside, so the node has nothing to search. It must return alpha, not take
  // the empty list for mate or stalemate.
  EXPECT_EQ(search<NonPV>(*th, pos, &ss[2], Value(-20000), Value(-19999), Depth(6), 2), Value(-20000));
}

TEST_F(Node, StandPatStoresALowerBound) {
  Position pos(Quiet, 0);
  // Far below the static value of a side that is a pawn up, so standing pat cuts off at once.
  const Value beta = Value(-20000);
  const Value v = qsearch<NonPV>(*th, pos, &ss[1], beta - 1, beta, DepthZero, 1);
  EXPECT_GE(v, beta);
  EXPECT_EQ(v, ss[1].eval);
  const TTEntry* tte = TT.retrieve(pos.get_key());
  ASSERT_NE(tte, nullptr);
  // A cut-off at beta proves only that the value is at least this much.
  EXPECT_EQ(tte->type(), ValueTypeLower);
  EXPECT_EQ(tte->depth(), DepthNone);
  EXPECT_EQ(tte->value(), v);
}

TEST_F(Node, AbortedSearchReturnsAtOnce) {
  Position pos(Quiet, 0);
  Control.AbortSearch = true;
  EXPECT_EQ(search<PV>(*th, pos, &ss[1], -ValueInfinite, ValueInfinite, Depth(10), 1), ValueDraw);
  // The flag is global, so it is lowered again for whatever runs next in this process.
  Control.AbortSearch = false;
}

}  // namespace
