/*
 * Tests the table that maps a position's piece counts to an entry with imbalance, game phase,
 * scale factors and endgame functions. The fixture turns a FEN into a position, looks it up in its
 * own table and hands back the entry. Registered endgame functions are recognised by type and
 * strong side, generic ones by address.
 */
#include <gtest/gtest.h>

#include "engine/core/position.h"
#include "engine/eval/material.h"
#include "engine/protocol/application.h"

namespace {

class MaterialTableTest : public ::testing::Test {
protected:
  // Runs once before the first fixture object exists, so the engine is already initialised when
  // the table member and the positions are built.
  static void SetUpTestSuite() { Application::initialize(); }

  // The position dies on return. The pointer leads into the table, so it lasts no longer than the
  // fixture, which GoogleTest builds anew for each test.
  MaterialInfo* info(const char* fen) {
    Position pos(fen, 0);
    return table.get_material_info(pos);
  }

  MaterialInfoTable table{1024};
};

template<EndgameType E>
bool is_evaluation(const EndgameFunctionBase<Value>* f, Color strongSide) {
  // The cast gives null both for another function type and for a null f, so an entry without a
  // function yields false instead of a crash.
  auto* typed = dynamic_cast<const EvaluationFunction<E>*>(f);
  return typed && typed->strong_side() == strongSide;
}

template<EndgameType E>
bool is_scaling(const EndgameFunctionBase<ScaleFactor>* f, Color strongSide) {
  auto* typed = dynamic_cast<const ScalingFunction<E>*>(f);
  return typed && typed->strong_side() == strongSide;
}

TEST_F(MaterialTableTest, MaterialCodes) {
  EXPECT_EQ(EndgameFunctions::swapColors("KRKP"), "KPKR");
  EXPECT_EQ(EndgameFunctions::swapColors("KBPPKB"), "KBKBPP");
  // The first half of a code is White's: KRKP must match a white rook against a black pawn.
  EXPECT_EQ(EndgameFunctions::buildKey("KRKP"), Position("8/8/8/4k3/4p3/8/8/KR6 b - - 0 1", 0).get_material_key());
  EXPECT_EQ(EndgameFunctions::buildKey("KPKR"), Position("8/8/8/4k3/4r3/8/1P6/K7 w - - 0 1", 0).get_material_key());
}

TEST_F(MaterialTableTest, StartPosition) {
  MaterialInfo* mi = info(StartPosition);
  EXPECT_EQ(mi->imbalance, 0);
  EXPECT_EQ(mi->phase, 128);
  EXPECT_EQ(mi->spaceWeight, 64);
  EXPECT_EQ(mi->defaultScale[White], 64);
  EXPECT_EQ(mi->defaultScale[Black], 64);
  EXPECT_EQ(mi->endgameEval, nullptr);
  EXPECT_EQ(mi->endgameScale[White], nullptr);
  EXPECT_EQ(mi->endgameScale[Black], nullptr);
}

TEST_F(MaterialTableTest, EvaluationFunctions) {
  // Registered codes are found before the generic lone-king test.
  EXPECT_TRUE(is_evaluation<KBNK>(info("8/8/8/4k3/8/8/8/KBN5 w - - 0 1")->endgameEval, White));
  EXPECT_TRUE(is_evaluation<KBNK>(info("kbn5/8/8/4K3/8/8/8/8 w - - 0 1")->endgameEval, Black));
  EXPECT_TRUE(is_evaluation<KNNK>(info("8/8/8/4k3/8/8/8/KNN5 w - - 0 1")->endgameEval, White));
  EXPECT_TRUE(is_evaluation<KRKP>(info("8/8/8/4k3/4p3/8/8/KR6 b - - 0 1")->endgameEval, White));
  EXPECT_TRUE(is_evaluation<KPK>(info("8/8/8/4k3/8/8/1p6/7K w - - 0 1")->endgameEval, Black));
  EXPECT_TRUE(is_evaluation<KQKR>(info("8/8/8/4k3/4r3/8/8/KQ6 w - - 0 1")->endgameEval, White));
  EXPECT_TRUE(is_evaluation<KBBKN>(info("8/8/8/4k3/4n3/8/8/KBB5 w - - 0 1")->endgameEval, White));

  // The generic functions are indexed by colour, so the address shows both the function and the
  // strong side.
  EXPECT_EQ(info("8/8/8/4k3/8/8/8/KRR5 w - - 0 1")->endgameEval, &EvaluateKXK[White]);
  EXPECT_EQ(info("krr5/8/8/4K3/8/8/8/8 w - - 0 1")->endgameEval, &EvaluateKXK[Black]);
  // A queen with pawns against a bare king is still a lone-king ending.
  EXPECT_EQ(info("8/8/8/4k3/8/8/PP6/KQ6 w - - 0 1")->endgameEval, &EvaluateKXK[White]);

  EXPECT_EQ(info("8/8/8/4k3/8/8/8/K7 w - - 0 1")->endgameEval, &EvaluateKmmKm[White]);
  EXPECT_EQ(info("8/8/8/4k3/8/8/8/KN6 w - - 0 1")->endgameEval, &EvaluateKmmKm[White]);
  EXPECT_EQ(info("8/8/8/3bk3/8/8/8/KBN5 w - - 0 1")->endgameEval, &EvaluateKmmKm[White]);
}

TEST_F(MaterialTableTest, RegisteredScalingKeepsResetValues) {
  MaterialInfo* mi = info("8/8/8/4k3/8/4P3/r7/KR6 w - - 0 1");
  EXPECT_EQ(mi->endgameEval, nullptr);
  EXPECT_TRUE(is_scaling<KRPKR>(mi->endgameScale[White], White));
  EXPECT_EQ(mi->endgameScale[Black], nullptr);
  // White is a pawn up, yet 0 is expected: with a registered scaling function the entry keeps its
  // reset values.
  EXPECT_EQ(mi->imbalance, 0);
  EXPECT_EQ(mi->spaceWeight, 0);
  EXPECT_EQ(mi->defaultScale[White], 64);
  EXPECT_EQ(mi->defaultScale[Black], 64);

  mi = info("kr6/4p3/8/8/8/8/8/KR6 w - - 0 1");
  EXPECT_TRUE(is_scaling<KRPKR>(mi->endgameScale[Black], Black));
}

TEST_F(MaterialTableTest, GenericScalingFunctions) {
  MaterialInfo* mi = info("8/5p2/4kr2/8/8/8/8/KQ6 w - - 0 1");
  EXPECT_EQ(mi->endgameScale[White], &ScaleKQKRPs[White]);
  EXPECT_EQ(mi->endgameScale[Black], nullptr);

  // With one pawn each, either side may be the one to win, so both colours get a function.
  mi = info("8/8/8/4k3/4p3/8/4P3/K7 w - - 0 1");
  EXPECT_EQ(mi->endgameScale[White], &ScaleKPKP[White]);
  EXPECT_EQ(mi->endgameScale[Black], &ScaleKPKP[Black]);

  mi = info("8/8/8/4k3/8/8/P3P3/K7 w - - 0 1");
  EXPECT_EQ(mi->endgameScale[White], &ScaleKPsK[White]);
  EXPECT_EQ(mi->endgameScale[Black], nullptr);

  mi = info("8/5p2/5p2/4k3/8/8/8/K7 w - - 0 1");
  EXPECT_EQ(mi->endgameScale[White], nullptr);
  EXPECT_EQ(mi->endgameScale[Black], &ScaleKPsK[Black]);

  mi = info("8/8/8/4k3/8/8/P7/KB6 w - - 0 1");
  EXPECT_EQ(mi->endgameScale[White], &ScaleKBPsK[White]);
}

struct ScaleCase {
  const char* name;
  const char* fen;
  int white, black;
};

TEST_F(MaterialTableTest, DefaultScales) {
  // The scales are kept per side, and 64 is the untouched value. In the first three cases White's
  // scale follows its bishops: 6 with none, 12 with one, 32 with two.
  const ScaleCase cases[] = {
    // Rook and bishop against rook: one bishop; the rook side is a piece down but above a rook.
    {"KRBKR", "8/8/8/4k3/4r3/8/8/KRB5 w - - 0 1", 12, 6},
    {"KBBKR", "8/8/8/4k3/4r3/8/8/KBB5 w - - 0 1", 32, 6},
    {"KRNKR", "8/8/8/4k3/4r3/8/8/KRN5 w - - 0 1", 6, 6},
    // A lone knight cannot win against pawns.
    {"KNKPP", "8/8/8/4k3/4p3/3p4/8/KN6 w - - 0 1", 0, 64},
    // Equal pieces, pawns on one side only: the pawnless side cannot win.
    {"KRKRPP", "8/8/8/4k3/4pp2/8/4r3/KR6 w - - 0 1", 0, 64},
  };
  for (const ScaleCase& c : cases) {
    MaterialInfo* mi = info(c.fen);
    EXPECT_EQ(mi->defaultScale[White], c.white) << c.name;
    EXPECT_EQ(mi->defaultScale[Black], c.black) << c.name;
  }
}

TEST_F(MaterialTableTest, ImbalanceAndPhase) {
  // Queen against two rooks: linear, quadratic and rook-redundancy terms.
  MaterialInfo* mi = info("8/8/8/4k3/3rr3/8/8/KQ6 w - - 0 1");
  // 463 / 16 truncates to 28, and the mirrored case below expects -28, not the -29 that rounding
  // down would give.
  EXPECT_EQ(mi->imbalance, (343 + 554 - 434) / 16);
  // 1063 * 128 / 11583 is 136064 / 11583, which truncates to 11.
  EXPECT_EQ(mi->phase, (2521 + 2540 - 3998) * 128 / 11583);

  // The colour-mirrored material gives the opposite imbalance.
  EXPECT_EQ(info("kq6/8/8/3RR3/4K3/8/8/8 w - - 0 1")->imbalance, -((343 + 554 - 434) / 16));
}

TEST_F(MaterialTableTest, GamePhaseBounds) {
  EXPECT_EQ(MaterialInfoTable::game_phase(Position(StartPosition, 0)), 128);
  // Two rooks count 2540 in the test above, so three make 3810. That is below the 3998 subtracted
  // there, and the phase must stop at 0 rather than go negative.
  EXPECT_EQ(MaterialInfoTable::game_phase(Position("8/8/8/4k3/3rr3/8/8/KR6 w - - 0 1", 0)), 0);
}

TEST_F(MaterialTableTest, CachedEntries) {
  MaterialInfo* first = info(StartPosition);
  MaterialInfo* second = info("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
  // Pawns have moved but the piece counts are equal, so the very same entry must come back.
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->spaceWeight, 64);
}

}  // namespace
