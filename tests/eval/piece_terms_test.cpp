#include <gtest/gtest.h>

#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/eval/pieces.h"
#include "engine/eval/space.h"
#include "engine/eval/threats.h"
#include "engine/protocol/application.h"
#include "tests/eval/prepared_eval_info.h"
#include "tests/eval/shared_eval_tables.h"

namespace {

class PieceTermsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }

  // White's piece terms that go straight into the running score (mobility is kept apart).
  static Score white_piece_terms(const char* fen) {
    Position pos(fen, 0);
    EvalInfo ei = eval_info_before_pieces(pos);
    evaluate_pieces<White>(pos, ei);
    return ei.runningScore;
  }
};

// Knight on e5 (table value 35), on a square no black pawn can ever attack.
TEST_F(PieceTermsTest, KnightOutposts) {
  const struct {
    const char* fen;
    int bonus;
  } cases[] = {
      {"4k3/8/8/4N3/8/8/8/4K3 w - - 0 1", 35},             // not defended by a pawn
      {"4k3/8/8/4N3/3P4/8/8/4K3 w - - 0 1", 2 * 35 + 17},  // defended, no enemy minor piece
      {"2b1k3/8/8/4N3/3P4/8/8/4K3 w - - 0 1", 2 * 35 + 17}, // enemy bishop on the other colour
      {"4kb2/8/8/4N3/3P4/8/8/4K3 w - - 0 1", 35 + 17},     // enemy bishop of the square's colour
      {"4k1n1/8/8/4N3/3P4/8/8/4K3 w - - 0 1", 35 + 17},    // enemy knight
      {"4k3/3p4/8/4N3/3P4/8/8/4K3 w - - 0 1", 0},          // d7 can still come to d6
  };
  for (const auto& c : cases)
    EXPECT_EQ(white_piece_terms(c.fen), pack_score(c.bonus, c.bonus)) << c.fen;
}

TEST_F(PieceTermsTest, RookFilesAndRooksTrappedByTheKing) {
  const struct {
    const char* fen;
    Score expected;
  } cases[] = {
      {"4k3/8/8/8/8/8/5PPP/4K2R w K - 0 1", pack_score(-(90 - 8 * 2), 0)},   // may still castle
      {"4k3/8/8/8/8/8/5PPP/4K2R w - - 0 1", pack_score(-(180 - 16 * 2), 0)},
      {"4k3/8/8/8/8/8/6PP/5K1R w - - 0 1", pack_score(-(180 - 16 * 1), 0)},
      {"4k3/8/8/8/8/8/PPP5/R2K4 w - - 0 1", pack_score(-(180 - 16 * 2), 0)},  // queen side
      {"4k3/8/8/8/8/8/6PP/4K2R w - - 0 1", ScoreZero},                       // the f-file is free
      {"4k3/8/8/8/8/8/5PP1/4K2R w - - 0 1", pack_score(43, 43)},              // open file
      {"4k3/7p/8/8/8/8/5PP1/4K2R w - - 0 1", pack_score(19, 19)},             // half-open file
  };
  for (const auto& c : cases)
    EXPECT_EQ(white_piece_terms(c.fen), c.expected) << c.fen;
}

// A bishop on h7 behind the enemy pawn on g6 is lost only if it can go neither way.
TEST_F(PieceTermsTest, BishopTrappedOnTheSeventh) {
  const struct {
    const char* fen;
    int penalty;
  } cases[] = {
      {"7k/5p1B/6p1/8/8/8/8/4K3 w - - 0 1", 300},
      {"7k/7B/6p1/8/8/8/8/4K3 w - - 0 1", 0},    // takes g6 for free
      {"k7/5p1B/6p1/8/8/8/8/4K3 w - - 0 1", 0},  // g8 is safe
  };
  for (const auto& c : cases)
    EXPECT_EQ(white_piece_terms(c.fen), pack_score(-c.penalty, -c.penalty)) << c.fen;
}

// Only in Chess960, where a bishop can start in the corner behind its b2 pawn.
TEST_F(PieceTermsTest, CornerBishopBlockedByItsOwnPawn) {
  const struct {
    const char* fen;
    int penalty;
  } cases[] = {
      {"4k3/8/8/8/8/1P6/1P6/B3K3 w - - 0 1", 200},  // b3 occupied too
      {"4k3/8/8/8/8/2P5/1P6/B3K3 w - - 0 1", 100},  // c3 pawn
      {"4k3/8/8/8/8/8/1P6/B3K3 w - - 0 1", 50},
      {"4k3/8/8/8/8/8/8/B3K3 w - - 0 1", 0},
  };
  for (const auto& c : cases) {
    Chess960 = true;
    Score chess960 = white_piece_terms(c.fen);
    Chess960 = false;
    EXPECT_EQ(chess960, pack_score(-c.penalty, -c.penalty)) << c.fen;
    EXPECT_EQ(white_piece_terms(c.fen), ScoreZero) << c.fen;
  }
}

TEST_F(PieceTermsTest, ThreatsOnPiecesThatNoPawnDefends) {
  const struct {
    const char* fen;
    Score expected;
  } cases[] = {
      {"4k3/2r5/8/3N4/8/8/8/4K3 w - - 0 1", pack_score(41, 100)},
      {"4k3/2r1r3/8/3N4/8/8/8/4K3 w - - 0 1", pack_score(41, 100)},  // once per attacked type
      {"4k3/1p6/2r5/4N3/8/8/8/4K3 w - - 0 1", ScoreZero},            // the pawn defends it
      {"4k3/2p5/8/8/8/8/8/2R1K3 w - - 0 1", pack_score(-1, 29)},
      {"4k3/2pn4/8/8/8/8/8/2RQK3 w - - 0 1", pack_score(-1, 29) + pack_score(15, 39)},
  };
  for (const auto& c : cases) {
    Position pos(c.fen, 0);
    EvalInfo ei = prepared_eval_info(pos);
    evaluate_threats<White>(pos, ei);
    EXPECT_EQ(ei.runningScore, c.expected) << c.fen;
  }
}

TEST_F(PieceTermsTest, SpaceCountsSafeSquaresBehindThePawnsTwice) {
  const struct {
    const char* fen;
    int white, black;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 8, 8},
      {"rnbqkbnr/pppppppp/8/8/2PPP3/8/PP3PPP/RNBQKBNR w KQkq - 0 1", 8 + 6, 4},  // c5 .. f5 are hit
  };
  for (const auto& c : cases) {
    Position pos(c.fen, 0);
    EvalInfo ei = prepared_eval_info(pos);
    EXPECT_EQ(space_count<White>(pos, ei), c.white) << c.fen;
    EXPECT_EQ(space_count<Black>(pos, ei), c.black) << c.fen;
  }
}

}  // namespace
