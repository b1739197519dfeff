#include <gtest/gtest.h>

#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/eval/passed_pawns.h"
#include "engine/protocol/application.h"
#include "tests/eval/prepared_eval_info.h"
#include "tests/eval/shared_eval_tables.h"

namespace {

class PassedPawnsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }
};

// Endgame bonus before weighting; the midgame half is 20 * r * (r - 1).
TEST_F(PassedPawnsTest, WhitePassedPawnBonus) {
  const struct {
    const char* fen;
    int mb, eb;
  } cases[] = {
      {"4k3/8/8/8/8/1P6/8/4K3 w - - 0 1", 0, 20},
      {"4k3/8/8/8/8/1PP5/8/4K3 w - - 0 1", 0, 2 * (20 + 20)},  // side by side
      {"4k3/8/8/8/8/P7/8/4K3 w - - 0 1", 0, 25},     // rook pawn, nothing to stop it
      {"4k3/8/8/8/8/P7/8/4K1n1 w - - 0 1", 0, 25},   // rook pawn against a lone knight
      {"4k3/8/8/8/8/P7/8/4K1b1 w - - 0 1", 0, 20},   // a bishop is more than a knight
      {"4k3/8/8/8/8/P7/7r/4K3 w - - 0 1", 0, 15},    // against a rook
      // Rank 7, queening square covered by the own king only: 10 + 250 - 3*20*1 + 6*20*7
      // - 20*2 (two steps ahead, beyond the board) + 20*17 + 20 (no own piece in front).
      {"8/3KP3/8/8/8/8/8/k7 w - - 0 1", 400, 1360},
      // A rook behind the pawn makes the whole path unsafe; it is defended: 13.
      {"8/3KP3/8/8/8/8/8/k3r3 w - - 0 1", 400, 1280},
  };
  const EvalWeights weights = make_weights(White);
  for (const auto& c : cases) {
    Position pos(c.fen, 0);
    EvalInfo ei = prepared_eval_info(pos);
    evaluate_passed_pawns<White>(pos, ei, weights);
    EXPECT_EQ(ei.runningScore, apply_weight(pack_score(c.mb, c.eb), weights.terms[WeightPassedPawns])) << c.fen;
  }
}

// Endgame half added by the race rules.
TEST_F(PassedPawnsTest, UnstoppablePawns) {
  const struct {
    const char* fen;
    int eg;
  } cases[] = {
      {"8/8/8/8/8/8/4P3/k6K w - - 0 1", 1280 - 64 * 6},   // six moves, king too far
      {"8/8/8/8/8/8/4P3/k6K b - - 0 1", 1280 - 64 * 6},
      {"4k3/8/8/8/8/8/4P3/7K w - - 0 1", 0},              // the king catches it
      // Both race; one ply ahead wins only because the new queen checks the king.
      {"k7/8/8/7P/p7/8/8/7K w - - 0 1", 1280 - 64 * 2},
      {"k7/8/8/7P/p7/8/8/7K b - - 0 1", -(1280 - 64 * 2)},
      // Three plies ahead always wins.
      {"k7/8/7P/8/p7/8/8/7K w - - 0 1", 1280 - 64 * 1},
      // The new queen sees the other queening square, but the king there guards it.
      {"8/8/8/7P/p7/8/7K/1k6 w - - 0 1", 0},
  };
  for (const auto& c : cases) {
    Position pos(c.fen, 0);
    EvalInfo ei = prepared_eval_info(pos);
    evaluate_unstoppable_pawns(pos, ei);
    EXPECT_EQ(ei.runningScore, pack_score(0, c.eg)) << c.fen;
  }
}

}  // namespace
