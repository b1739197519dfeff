/*
 * Checks the conversion between moves and coordinate text in both directions, and the text form of
 * scores. Castling is stored as the king moving to its rook's square, so writing depends on the
 * Chess960 flag, while reading needs the position to tell castling, en passant and plain moves
 * apart. Malformed and random texts check that reading stays within the board.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/bitboard.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"

namespace {

TEST(MoveText, MovesToText) {
  struct Case {
    Move move;
    bool chess960;
    const char* text;
  } cases[] = {
      {MoveNone, false, "(none)"},
      {MoveNull, false, "0000"},
      {make_move(SquareE2, SquareE4), false, "e2e4"},
      {make_promotion_move(SquareE7, SquareE8, Queen), false, "e7e8q"},
      {make_promotion_move(SquareA2, SquareB1, Knight), false, "a2b1n"},
      {make_ep_move(SquareE5, SquareD6), false, "e5d6"},
      {make_castle_move(SquareE1, SquareH1), false, "e1g1"},
      {make_castle_move(SquareE1, SquareA1), false, "e1c1"},
      {make_castle_move(SquareE8, SquareH8), false, "e8g8"},
      {make_castle_move(SquareE8, SquareA8), false, "e8c8"},
      {make_castle_move(SquareE1, SquareH1), true, "e1h1"},
      {make_castle_move(SquareB1, SquareA1), true, "b1a1"},
  };
  for (const Case& c : cases) {
    // The same stored move e1h1 is written e1g1 with the flag off and e1h1 with it on.
    Chess960 = c.chess960;
    EXPECT_EQ(move_to_string(c.move), c.text);
  }
  Chess960 = false;
}

// Reading classifies a move without proving it legal. A missing or unknown promotion letter gives
// a plain pawn move to the last rank, and e5d6 is marked en passant only when White's own pawn
// stands on e5. A king text of two squares with no castling behind it gives MoveNone.
TEST(MoveText, TextToMoves) {
  struct Case {
    const char* fen;
    const char* text;
    Move move;
  } cases[] = {
      {"4k3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8q", make_promotion_move(SquareE7, SquareE8, Queen)},
      {"4k3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8Q", make_promotion_move(SquareE7, SquareE8, Queen)},
      {"4k3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8n", make_promotion_move(SquareE7, SquareE8, Knight)},
      {"4k3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8", make_move(SquareE7, SquareE8)},
      {"4k3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8x", make_move(SquareE7, SquareE8)},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", make_castle_move(SquareE1, SquareH1)},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1h1", make_castle_move(SquareE1, SquareH1)},
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", make_castle_move(SquareE8, SquareA8)},
      {"4k3/8/8/8/8/8/4K3/7R w - - 0 1", "e1g1", MoveNone},
      {"4k3/8/8/8/8/8/4K3/7R w - - 0 1", "e2g2", MoveNone},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1g1", MoveNone},
      {"1r1k2r1/8/8/8/8/8/8/1R1K2R1 w GBgb - 0 1", "d1g1", make_castle_move(SquareD1, SquareG1)},
      {"1r1k2r1/8/8/8/8/8/8/1R1K2R1 w GBgb - 0 1", "d1c1", make_move(SquareD1, SquareC1)},
      {"1r1k2r1/8/8/8/8/8/8/1R1K2R1 w GBgb - 0 1", "d1b1", make_castle_move(SquareD1, SquareB1)},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", make_ep_move(SquareE5, SquareD6)},
      {"4k3/8/8/2Ppp3/8/8/8/4K3 w - d6 0 1", "e5d6", make_move(SquareE5, SquareD6)},
      {StartPosition, "g1f3", make_move(SquareG1, SquareF3)},
  };
  for (const Case& c : cases) {
    const Position pos(c.fen, 0);
    EXPECT_EQ(move_from_string(pos, c.text), c.move) << c.fen << " " << c.text;
  }
}

// Text that names no square of the board gives no move, whatever its characters.
TEST(MoveText, MalformedTextGivesNoMove) {
  const Position pos(StartPosition, 0);
  // The explicit length keeps the embedded zero; without it the last string would end after e2.
  const std::string cases[] = {"", "e2", "e2e", "i2i4", "e0e4", "e2e9", "E2E4", "a1`1", "2e4e", "\xff\xff\xff\xff",
                               std::string("e2\0e4", 5)};
  for (const std::string& text : cases)
    EXPECT_EQ(move_from_string(pos, text), MoveNone) << text;

  // The fixed seed repeats the same texts on each run, with lengths from 0 to 6.
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; i++) {
    std::string text;
    for (int k = int(rng() % 7); k; k--)
      text += char(rng() % 256);
    const Move m = move_from_string(pos, text);
    // Random text can name real squares by chance, so a move is accepted here and only its range
    // is checked.
    if (m != MoveNone) {
      EXPECT_LE(int(move_from(m)), int(SquareH8));
      EXPECT_LE(int(move_to(m)), int(SquareH8));
    }
  }
}

TEST(ScoreText, CentipawnsAndMates) {
  // A mate score is 30000 less the plies to mate, and n plies are (n + 1) / 2 moves: 29997 is 3
  // plies, so mate 2. Smaller scores are scaled by 100 / 198 and cut towards zero: -197 gives -99.
  const std::pair<int, const char*> cases[] = {
      {29999, "mate 1"}, {29997, "mate 2"}, {29998, "mate 1"}, {29800, "mate 100"}, {-29998, "mate -1"},
      {-30000, "mate 0"}, {-29800, "mate -100"}, {396, "cp 200"}, {-1, "cp 0"}, {-197, "cp -99"},
      {29799, "cp 15050"}, {0, "cp 0"}};
  for (auto [value, text] : cases)
    EXPECT_EQ(value_to_string(Value(value)), text) << value;
}

}  // namespace
