/*
 * Holds the specialised endgame functions to exact results. Each position is set up from FEN and
 * looked up in a material table, and the function found there is applied, so a case fails if the
 * wrong function is chosen as well as if its arithmetic changes. Two case tables drive the checks:
 * one for functions that return a value, one for those that return a scaling factor for one
 * colour. Both tables are run as written and again with colours swapped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/position.h"
#include "engine/eval/material.h"
#include "engine/protocol/application.h"

namespace {

// Engine start-up runs once for the suite, before any position is built. Googletest creates a new
// fixture object for each test, so every test begins with its own material table, which the cases
// within that test share.
class EndgameTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }

  // The value of an evaluation function, reached through the material table.
  Value evaluate(const char* fen) {
    Position pos(fen, 0);
    MaterialInfo* mi = table.get_material_info(pos);
    // EXPECT records the failure and carries on, so the null check on the next line is still
    // needed. ASSERT cannot replace it, as it only works in functions returning void.
    EXPECT_NE(mi->endgameEval, nullptr) << fen;
    return mi->endgameEval ? mi->endgameEval->apply(pos) : ValueNone;
  }

  // Each colour has its own scaling slot, so the same position can give two answers: the KPKP
  // position below yields 0 for White and 255 for Black.
  int scale(const char* fen, Color c) {
    Position pos(fen, 0);
    MaterialInfo* mi = table.get_material_info(pos);
    EXPECT_NE(mi->endgameScale[c], nullptr) << fen;
    return mi->endgameScale[c] ? mi->endgameScale[c]->apply(pos) : -1;
  }

  // Returns text because both helpers above take a FEN and build their own position.
  static std::string flipped(const char* fen) {
    Position pos(fen, 0), mirror(0);
    mirror.flipped_copy(pos);
    return mirror.to_fen();
  }

  MaterialInfoTable table{1024};
};

struct EvalCase {
  const char* name;
  const char* fen;
  // Seen from the side to move, so a won ending with the loser to move carries a minus sign.
  int value;
};

// Expected values are written as sums to keep their terms visible. In "KRKP king in front", 1278
// is the rook's endgame value and 2 the distance from the king on e2 to the pawn on e4. In the
// KBNK pair only the bishop's colour differs: a1 is a dark corner, so the dark-squared bishop
// earns 200 and the light-squared one 130.
const EvalCase EvalCases[] = {
  // Rook, edge table, king distance and the known-win bonus.
  {"KRK corner", "7k/8/8/8/8/8/8/R3K3 w - - 0 1", 1270 + 100 + 10 + 15000},
  {"KRK corner, loser to move", "7k/8/8/8/8/8/8/R3K3 b - - 0 1", -(1270 + 100 + 10 + 15000)},
  {"KRK centre", "8/8/8/4k3/8/8/8/R3K3 w - - 0 1", 1270 + 20 + 60 + 15000},
  {"KBNK dark corner", "8/8/8/8/8/2K5/8/kNB5 w - - 0 1", 15000 + 200 + 100},
  {"KBNK light bishop, dark corner", "8/8/8/8/8/2K5/8/kN1B4 w - - 0 1", 15000 + 130 + 100},
  {"KPK rook pawn", "k7/8/8/8/P7/8/8/2K5 w - - 0 1", 0},
  {"KPK rook pawn, defender to move", "k7/8/8/8/P7/8/8/2K5 b - - 0 1", 0},
  {"KPK h-pawn", "7k/8/8/8/7P/8/8/5K2 w - - 0 1", 0},
  {"KPK king on the sixth", "3k4/8/3K4/3P4/8/8/8/8 w - - 0 1", 15000 + 258 + 4},
  {"KPK king on the sixth, defender to move", "3k4/8/3K4/3P4/8/8/8/8 b - - 0 1", -(15000 + 258 + 4)},
  {"KPK black pawn", "8/8/8/8/4p3/4k3/8/4K3 b - - 0 1", 15000 + 258 + 4},
  {"KPK black pawn, defender to move", "8/8/8/8/4p3/4k3/8/4K3 w - - 0 1", -(15000 + 258 + 4)},
  {"KRKP king in front", "7k/R7/8/8/4p3/8/4K3/8 w - - 0 1", 1278 - 2},
  {"KRKP king in front, pawn to move", "7k/R7/8/8/4p3/8/4K3/8 b - - 0 1", -(1278 - 2)},
  {"KRKP black rook", "8/4k3/8/4P3/8/8/r7/7K b - - 0 1", 1278 - 2},
  {"KRKP pawn supported, king far", "K7/8/8/8/8/2k5/2p5/7R w - - 0 1", 80 - 8 * 6},
  {"KRKP general", "8/8/8/8/4K3/2k5/2p5/R7 w - - 0 1", 200 - 8 * 3 + 8 * 2 + 8 * 1},
  {"KRKB", "8/8/8/4k3/8/8/8/R3K2b w - - 0 1", 20},
  {"KRKB, loser to move", "8/8/8/4k3/8/8/8/R3K2b b - - 0 1", -20},
  {"KRKN", "k7/8/2n5/8/8/8/8/4K2R b - - 0 1", -(100 + 4 + 10)},
  {"KQKR", "7k/8/5K2/8/8/8/8/Q6r w - - 0 1", 1280 + 100 + 100},
  {"KBBKN", "k7/8/1nK5/8/8/8/8/4BB2 w - - 0 1", 857 + 32 * 2 + 100 + 8 * 2},
  // Six promoted queens stay below the mate range.
  {"KXK many queens", "7k/8/8/8/8/8/8/QQQQQQK1 w - - 0 1", 29899},
  {"KNNK", "8/8/8/4k3/8/8/8/KNN5 w - - 0 1", 0},
  {"KNNK, loser to move", "8/8/8/4k3/8/8/8/KNN5 b - - 0 1", 0},
  {"KmmKm", "8/8/8/3bk3/8/8/8/KBN5 w - - 0 1", 0},
  {"KmmKm, other side to move", "8/8/8/3bk3/8/8/8/KBN5 b - - 0 1", 0},
};

TEST_F(EndgameTest, EvaluationFunctions) {
  for (const EvalCase& c : EvalCases)
    EXPECT_EQ(evaluate(c.fen), c.value) << c.name;
}

TEST_F(EndgameTest, KPKIsFileSymmetric) {
  // Each pair is mirrored left to right, file e to d, g to b and c to f, with ranks and side to
  // move kept. Only equality is tested here; the absolute KPK values are pinned by the cases
  // above.
  const char* pairs[][2] = {
    {"8/8/8/4k3/4P3/4K3/8/8 b - - 0 1", "8/8/8/3k4/3P4/3K4/8/8 b - - 0 1"},
    {"8/8/8/4k3/4P3/4K3/8/8 w - - 0 1", "8/8/8/3k4/3P4/3K4/8/8 w - - 0 1"},
    {"8/2k5/8/8/8/6P1/6K1/8 w - - 0 1", "8/5k2/8/8/8/1P6/1K6/8 w - - 0 1"},
  };
  for (auto& pair : pairs)
    EXPECT_EQ(evaluate(pair[0]), evaluate(pair[1])) << pair[0];
}

struct ScaleCase {
  const char* name;
  const char* fen;
  // The colour whose function is asked, which need not be the side to move.
  Color side;
  int factor;
};

// Many entries come in pairs that differ in one detail, 0 where the drawing pattern holds and 255
// where it does not. In the first pair a8 is a light square: the bishop on d2 is dark-squared and
// can never control it, the one on e2 can. Numbers in between are graded results, such as 128 - 2
// * 2 = 124, where 2 matches the distance from the king on e6 to d8.
const ScaleCase ScaleCases[] = {
  {"KBPsK wrong bishop, king in the corner", "k7/8/8/P7/8/8/3B4/4K3 w - - 0 1", White, 0},
  {"KBPsK right bishop", "k7/8/8/P7/8/8/4B3/4K3 w - - 0 1", White, 255},
  {"KQKRPs fortress", "6k1/6p1/5r2/8/4K3/8/8/Q7 w - - 0 1", White, 0},
  {"KQKRPs rook too far out", "6k1/6p1/8/5r2/4K3/8/8/Q7 w - - 0 1", White, 255},
  {"KRPKR rook pawn, rook in front", "R7/P5k1/8/8/4K3/8/8/r7 w - - 0 1", White, 0},
  {"KRPKR third-rank defence, mirrored", "3k4/8/r7/4P3/4K3/8/8/7R w - - 0 1", White, 0},
  {"KRPKR king ahead on the file", "r7/8/8/3k4/8/3P4/8/1K5R w - - 0 1", White, 10},
  {"KRPKR pawn on the seventh, rook behind", "7k/3P4/4K3/8/8/8/8/3R3r w - - 0 1", White, 128 - 2 * 2},
  {"KRPPKRP no passed pawn", "1r6/8/6k1/6p1/5PP1/8/8/R5K1 w - - 0 1", White, 15},
  {"KPsK king in the corner", "k7/8/8/P7/P7/8/8/4K3 w - - 0 1", White, 0},
  {"KPsK king ahead of the pawns", "8/8/8/k7/8/P7/P7/4K3 w - - 0 1", White, 0},
  {"KPsK king away", "8/8/2k5/P7/P7/8/8/4K3 w - - 0 1", White, 255},
  {"KBPKB opposite bishops, pawn low", "7k/8/8/8/3P4/7b/8/2B1K3 w - - 0 1", White, 0},
  {"KBPKB same-coloured bishops", "7k/8/8/8/3P4/6b1/8/2B1K3 w - - 0 1", White, 255},
  {"KBPKB bishop guards the path", "7k/8/3P4/8/8/7b/8/2B1K3 w - - 0 1", White, 0},
  {"KBPKB path free", "7k/8/3P4/8/8/8/8/2B1K2b w - - 0 1", White, 255},
  {"KBPPKB king blocks doubled pawns", "8/3k4/8/3P4/3P4/7b/8/2B1K3 w - - 0 1", White, 0},
  {"KBPPKB same-coloured bishops", "8/3k4/8/3P4/3P4/6b1/8/2B1K3 w - - 0 1", White, 255},
  {"KBPKN king blocks", "8/8/3k4/8/3P4/8/8/2B1K2n w - - 0 1", White, 0},
  {"KBPKN king on the bishop's colour", "3k4/8/8/8/3P4/8/8/2B1K2n w - - 0 1", White, 255},
  {"KNPK king in the corner", "1k6/P7/8/8/8/8/8/1N2K3 w - - 0 1", White, 0},
  {"KNPK king away", "3k4/P7/8/8/8/8/8/1N2K3 w - - 0 1", White, 255},
  {"KPKP drawn rook pawn", "k7/8/8/8/8/8/P6p/4K3 w - - 0 1", White, 0},
  {"KPKP advanced pawn", "k7/8/8/8/8/8/P6p/4K3 w - - 0 1", Black, 255},
};

TEST_F(EndgameTest, ScalingFunctions) {
  for (const ScaleCase& c : ScaleCases)
    EXPECT_EQ(scale(c.fen, c.side), c.factor) << c.name;
}

// The colour-mirrored position is the same ending for the other side.
TEST_F(EndgameTest, ColourFlipSymmetry) {
  // Flipping swaps the side to move along with the colours, so the expected value keeps its sign.
  // The temporary string lives until the full expression ends, which keeps the c_str() pointer
  // valid during the call.
  for (const EvalCase& c : EvalCases)
    EXPECT_EQ(evaluate(flipped(c.fen).c_str()), c.value) << c.name;
  // A factor belongs to a colour and not to the side to move, so here the colour has to be swapped
  // by hand.
  for (const ScaleCase& c : ScaleCases)
    EXPECT_EQ(scale(flipped(c.fen).c_str(), opposite_color(c.side)), c.factor) << c.name;
}

}  // namespace
