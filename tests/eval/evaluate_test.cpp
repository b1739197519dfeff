#include <gtest/gtest.h>

#include <string>

#include "engine/core/position.h"
#include "engine/eval/endgame.h"
#include "engine/eval/evaluate.h"
#include "engine/eval/king_safety.h"
#include "engine/protocol/application.h"
#include "tests/eval/shared_eval_tables.h"

namespace {

class EvaluateTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }

  // Weights are read for the side to move, as a search would.
  static Value eval(const std::string& fen, EvalInfo& ei) {
    Position pos(fen, 0);
    return evaluate(pos, ei, shared_eval_tables(), make_weights(pos.side_to_move()));
  }
};

TEST_F(EvaluateTest, StartPositionKeepsOnlyTheTempoForEitherSide) {
  for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"}) {
    EvalInfo ei;
    EXPECT_EQ(eval(fen, ei), 24) << fen;
    EXPECT_EQ(ei.kingDanger[White], 0);
    EXPECT_EQ(ei.kingDanger[Black], 0);
  }
}

TEST_F(EvaluateTest, LoneKingMaterialReturnsTheEndgameValueDirectly) {
  const std::string fen = "8/8/8/4k3/8/8/8/R3K3 w - - 0 1";
  Position pos(fen, 0);
  EvalInfo ei;
  ei.kingDanger[White] = ei.kingDanger[Black] = Value(99);
  EXPECT_EQ(eval(fen, ei), EvaluateKXK[White].apply(pos));
  EXPECT_EQ(ei.kingDanger[White], 0);
  EXPECT_EQ(ei.kingDanger[Black], 0);
}

// Phase 0 positions, White ahead, where no scaling function applies (or it declines):
// the bishops of opposite colours alone decide White's factor.
TEST_F(EvaluateTest, OppositeColouredBishopsScaleTheWinningSide) {
  struct Case {
    const char* fen;
    int factor;
  } cases[] = {
      {"k7/8/4P3/8/8/8/2B4b/4K3 w - - 0 1", 8},         // one pawn in all
      {"k7/8/4P3/3P4/2P5/8/2B4b/4K3 w - - 0 1", 32},    // more pawns
      {"k7/8/4P3/8/8/8/2B1N2b/4K1n1 w - - 0 1", 50},    // other pieces too
      {"k7/8/4P3/8/8/8/2B4B/4K1b1 w - - 0 1", 64},      // two bishops: no rule
  };
  for (const Case& c : cases) {
    EvalInfo ei;
    Value v = eval(c.fen, ei);
    int eg = score_eg(ei.runningScore);
    ASSERT_GT(eg, 0) << c.fen;
    EXPECT_EQ(v, (eg * c.factor / 64) & ~7) << c.fen;
  }
}

TEST_F(EvaluateTest, ValuesAreMultiplesOfEightRoundedDown) {
  for (const char* fen : {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
                          "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 4 4",
                          "8/5pk1/6p1/8/3R4/6P1/5PK1/1r6 w - - 0 1"}) {
    EvalInfo ei;
    Value v = eval(fen, ei);
    EXPECT_EQ(int(v) % 8, 0) << fen;
  }
}

// Black's king on g8 behind f7 g7 (h7): whether White's attack counts.
TEST_F(EvaluateTest, KingDangerNeedsQueenMaterialAttackersAndContact) {
  struct Case {
    const char* fen;
    bool danger;
  } cases[] = {
      {"6k1/5ppp/8/6NQ/8/8/5PPP/4R1K1 w - - 0 1", true},
      {"6k1/5ppp/8/6NR/8/8/5PPP/4R1K1 w - - 0 1", false},  // no queen, too little material
      {"6k1/5ppp/8/7Q/8/8/5PPP/4R1K1 w - - 0 1", false},   // one attacker only
      {"6k1/5ppp/Q7/8/7N/8/5PPP/4R1K1 w - - 0 1", false},  // the ring is hit, no square next to the king
  };
  for (const Case& c : cases) {
    EvalInfo ei;
    eval(c.fen, ei);
    EXPECT_EQ(ei.kingDanger[Black] > 0, c.danger) << c.fen;
    EXPECT_EQ(ei.kingDanger[White], 0) << c.fen;
  }
}

// f7 and h7 are weak and reached by the queen with the knight's support: two contact checks,
// worth double to the side to move.
TEST_F(EvaluateTest, QueenContactCheckCountsDoubleForTheSideToMove) {
  EvalInfo toMove, notToMove;
  Position white("6k1/5pp1/8/6NQ/8/8/5PPP/4R1K1 w - - 0 1", 0);
  Position black("6k1/5pp1/8/6NQ/8/8/5PPP/4R1K1 b - - 0 1", 0);
  const EvalWeights weights = make_weights(White);
  evaluate(white, toMove, shared_eval_tables(), weights);
  evaluate(black, notToMove, shared_eval_tables(), weights);

  const Score* const danger = weights.kingDanger[Black];
  int units = 0;
  while (units < KingDangerUnits && score_mg(danger[units]) != notToMove.kingDanger[Black])
    units++;
  ASSERT_LT(units + 6, KingDangerUnits);
  EXPECT_GT(notToMove.kingDanger[Black], 0);
  EXPECT_EQ(toMove.kingDanger[Black], score_mg(danger[units + 6]));
}

// Each search thread evaluates with its own tables: a fresh set must give the values
// that a set already holding these structures gives.
TEST_F(EvaluateTest, FreshTablesGiveTheValuesOfUsedOnes) {
  const char* fens[] = {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
                        "6k1/5pp1/8/6NQ/8/8/5PPP/4R1K1 b - - 0 1", "8/5k2/8/3KP3/8/8/8/8 w - - 0 1"};
  for (const char* fen : fens) {
    EvalInfo used;
    const Value usedValue = eval(fen, used);
    Position pos(fen, 0);
    EvalTables fresh;
    EvalInfo ei;
    EXPECT_EQ(evaluate(pos, ei, fresh, make_weights(pos.side_to_move())), usedValue) << fen;
  }
}

}  // namespace
