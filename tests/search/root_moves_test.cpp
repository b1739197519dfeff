/*
 * Tests how a RootMoveList is built from a position and how it is sorted. The constructor
 * generates the moves, limits them to a requested list if there is one, scores them and orders
 * them. The tests read the result by index or overwrite scores and sort again.
 */
#include <gtest/gtest.h>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/search/root_moves.h"
#include "engine/search/search_thread.h"
#include "engine/search/tt.h"

namespace {

class RootMoves : public ::testing::Test {
protected:
  void SetUp() override {
    Application::initialize();
    TT.set_size(4);
  }
};

TEST_F(RootMoves, EqualScoresPutLaterMovesFirst) {
  // Bare kings: every move scores a draw.
  Position pos("8/8/8/4k3/8/8/8/4K3 w - - 0 1", 0);
  MoveStack generated[MaxMovesPerPosition];
  const int count = int(generate_moves(pos, generated) - generated);
  // Move lists end with MoveNone, so one that starts with it is empty and sets no limit.
  const Move all[] = {MoveNone};
  RootMoveList rml(main_thread(), pos, all);
  ASSERT_EQ(rml.size(), count);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(rml[i].score, ValueDraw);
    // Equal scores reverse the generation order: of five moves, the fifth generated comes first.
    EXPECT_EQ(rml[i].move, generated[count - 1 - i].move);
    EXPECT_EQ(rml[i].pv[0], rml[i].move);
    EXPECT_EQ(rml[i].pv[1], MoveNone);
  }
}

TEST_F(RootMoves, SortByScoreThenOpponentCutOffs) {
  Position pos(StartPosition, 0);
  const Move all[] = {MoveNone};
  RootMoveList rml(main_thread(), pos, all);
  ASSERT_GE(rml.size(), 4);
  const struct {
    Value score;
    int64_t theirBeta;
  } entries[] = {{Value(10), 5}, {Value(30), 1}, {Value(10), 7}, {-ValueInfinite, 9}};
  // Score decides first: 30 leads, the two 10s follow by larger theirBeta, 7 before 5, and
  // -ValueInfinite stays behind them despite its 9.
  for (int i = 0; i < 4; ++i) {
    rml[i].score = entries[i].score;
    rml[i].theirBeta = entries[i].theirBeta;
  }
  rml.sort_multipv(3);
  const int64_t expectedTheirBeta[] = {1, 7, 5, 9};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(rml[i].theirBeta, expectedTheirBeta[i]) << i;
}

TEST_F(RootMoves, SearchMovesLimitTheList) {
  Position pos(StartPosition, 0);
  const Move some[] = {make_move(SquareE2, SquareE4), make_move(SquareG1, SquareF3), MoveNone};
  RootMoveList rml(main_thread(), pos, some);
  ASSERT_EQ(rml.size(), 2);
  // Which of the two leads depends on their scores, so either order is accepted as long as the
  // scores do not rise.
  EXPECT_TRUE(rml[0].move == some[0] || rml[0].move == some[1]);
  EXPECT_TRUE(rml[1].move == some[0] || rml[1].move == some[1]);
  EXPECT_GE(rml[0].score, rml[1].score);
}

}  // namespace
