#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/eval/material.h"
#include "engine/protocol/application.h"
#include "tests/eval/shared_eval_tables.h"

// The evaluation must not prefer a colour: a position and its colour-flipped twin (each
// evaluated with the weights of its own side to move) get the same value.
//
// Two rules break the symmetry by design:
// - the blend rounds down to a multiple of 8 from White's point of view (checked below);
// - in a pawn race, of two pawns of one side needing equally many moves the one on the
//   lower square is chosen; flipping reverses that order when the pawns stand on different
//   ranks (say a4 free and h5 with a blocker), and the choice can decide the race bonus.
//   The positions below contain no such race.
namespace {

// A small fixed generator, so the positions are the same in every run.
class Lcg {
public:
  explicit Lcg(uint32_t seed) : state(seed) {}
  unsigned next(unsigned n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  }

private:
  uint32_t state;
};

void expect_symmetric(const Position& pos, const std::string& origin) {
  Position twin(0);
  twin.flipped_copy(pos);

  EvalInfo ei, twinInfo;
  Value v = evaluate(pos, ei, shared_eval_tables(), make_weights(pos.side_to_move()));
  Value twinValue = evaluate(twin, twinInfo, shared_eval_tables(), make_weights(twin.side_to_move()));

  SCOPED_TRACE(origin);
  if (ei.materialEntry->endgameEval) {
    EXPECT_EQ(v, twinValue);
    return;
  }
  EXPECT_EQ(twinInfo.runningScore, -ei.runningScore);
  EXPECT_EQ(twinInfo.kingDanger[White], ei.kingDanger[Black]);
  EXPECT_EQ(twinInfo.kingDanger[Black], ei.kingDanger[White]);
  // The blend rounds down to a multiple of 8 from White's point of view, which is not
  // symmetric around zero: a blend of +5 gives 0, its twin's -5 gives -8.
  EXPECT_TRUE(v == twinValue || std::abs(int(v) - int(twinValue)) == 8) << v << " " << twinValue;
}

class EvalSymmetryTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }
};

TEST_F(EvalSymmetryTest, PositionsFromRandomGames) {
  Lcg rng(2024);
  int checked = 0;
  for (int game = 0; game < 8; game++) {
    Position pos("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0);
    std::vector<StateInfo> states(200);
    for (int ply = 0; ply < 120; ply++) {
      MoveStack moves[MaxMovesPerPosition];
      MoveStack* end = generate_moves(pos, moves, false);
      if (end == moves)
        break;
      pos.do_move(moves[rng.next(unsigned(end - moves))].move, states[ply]);
      expect_symmetric(pos, "game " + std::to_string(game) + " ply " + std::to_string(ply));
      checked++;
    }
  }
  EXPECT_GE(checked, 300);
}

// Places the pieces of a material code ("KRPKR": White's pieces, then Black's) on random
// squares; pawns stay off the first and last ranks.
std::string random_fen(const std::string& code, Lcg& rng) {
  char board[64];
  std::fill(board, board + 64, '1');
  size_t blackStart = code.find('K', 1);
  for (size_t i = 0; i < code.size(); i++) {
    char piece = i < blackStart ? code[i] : char(code[i] - 'A' + 'a');
    int s;
    do
      s = int(rng.next(64));
    while (board[s] != '1' || ((piece == 'P' || piece == 'p') && (s < 8 || s >= 56)));
    board[s] = piece;
  }
  std::string fen;
  for (int rank = 7; rank >= 0; rank--) {
    int empty = 0;
    for (int file = 0; file < 8; file++) {
      char c = board[rank * 8 + file];
      if (c == '1') {
        empty++;
        continue;
      }
      if (empty)
        fen += char('0' + empty);
      empty = 0;
      fen += c;
    }
    if (empty)
      fen += char('0' + empty);
    if (rank)
      fen += '/';
  }
  return fen + (rng.next(2) ? " w" : " b") + " - - 0 1";
}

// The side that is not to move must not be in check, and the kings must not touch.
bool legal_setup(const Position& pos) {
  Color them = opposite_color(pos.side_to_move());
  return square_distance(pos.king_square(White), pos.king_square(Black)) > 1 &&
         !(pos.attackers_to(pos.king_square(them)) & pos.pieces_of_color(pos.side_to_move()));
}

TEST_F(EvalSymmetryTest, EndgamesOfEveryKnownMaterial) {
  const char* codes[] = {
      // Registered evaluation and scaling functions.
      "KNNK", "KPK", "KBNK", "KRKP", "KRKB", "KRKN", "KQKR", "KBBKN",
      "KNPK", "KRPKR", "KBPKB", "KBPPKB", "KBPKN", "KRPPKRP",
      // Materials reaching the generic functions.
      "KRK", "KQK", "KNKB", "KK", "KBPPPK", "KQKRPP", "KPPPKP", "KPPPK", "KPKP",
      // Ordinary endgames and middlegames.
      "KRPPKBPP", "KQPPKRNPP", "KBBPPKRPP", "KQRRBNPPPPKQRRBNPPPP", "KRBPPPKRNPPP",
  };
  Lcg rng(7);
  for (const char* code : codes) {
    int found = 0;
    for (int attempt = 0; attempt < 400 && found < 12; attempt++) {
      std::string fen = random_fen(code, rng);
      Position pos(fen, 0);
      if (!legal_setup(pos))
        continue;
      expect_symmetric(pos, fen);
      found++;
    }
    EXPECT_EQ(found, 12) << code;
  }
}

}  // namespace
