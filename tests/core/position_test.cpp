/*
 * Checks the state a position keeps beside its board: hash keys, material, scores and the chain of
 * StateInfo records. Most tests compare stored values with ones rebuilt from scratch or from a
 * FEN, so an error in the incremental update shows up. The generator and the piece square tables
 * are global, so a test that changes the tables has to restore them before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/core/bitboard.h"
#include "engine/core/mersenne.h"
#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"
#include "tests/core/perft_data.h"

namespace {

TEST(Position, StartPositionState) {
  const Position pos(StartPosition, 0);
  // Two knights at 817, two rooks at 1270 and a queen at 2521 make 6695, which leaves 836 for each
  // bishop.
  EXPECT_EQ(pos.non_pawn_material(White), 8367);
  EXPECT_EQ(pos.non_pawn_material(Black), 8367);
  EXPECT_EQ(pos.value(), pack_score(24, 11));

  Key material = 0;
  // The material key reuses the piece keys with a running count in place of the square: eight
  // pawns combine entries 0 to 7. Kings are not part of it.
  const int counts[] = {0, 8, 2, 2, 2, 1};
  for (Color c = White; c <= Black; c++)
    for (PieceType pt = Pawn; pt <= Queen; pt++)
      for (int k = 0; k < counts[pt]; k++)
        material ^= Position::zobrist[c][pt][k];
  EXPECT_EQ(pos.get_material_key(), material);
  EXPECT_EQ(pos.get_key(), pos.compute_key());
  EXPECT_EQ(pos.king_square(White), SquareE1);
  EXPECT_EQ(pos.king_square(Black), SquareE8);
  EXPECT_TRUE(pos.is_ok());
}

// The keys are the generator's first draws, in table order.
TEST(Position, ZobristKeysAreTheFirstDrawsOfTheGenerator) {
  // Restarts the sequence from the fixed seed. The loops must visit the tables in the order they
  // were filled and skip no entry, since one missed draw would shift all later keys.
  init_mersenne();
  for (auto& byColor : Position::zobrist)
    for (auto& byType : byColor)
      for (Key key : byType)
        ASSERT_EQ(key, genrand_int64());
  for (Key key : Position::zobEp)
    ASSERT_EQ(key, genrand_int64());
  for (Key key : Position::zobCastle)
    ASSERT_EQ(key, genrand_int64());
  EXPECT_EQ(Position::zobSideToMove, genrand_int64());
  EXPECT_EQ(Position::zobExclusion, genrand_int64());
}

TEST(PieceSquareTables, MaterialIncludedAndMirrored) {
  EXPECT_EQ(PieceSquareTable[WhiteKnight][SquareE4], pack_score(858, 864));
  EXPECT_EQ(PieceSquareTable[BlackKnight][SquareE5], -pack_score(858, 864));
  EXPECT_EQ(PieceSquareTable[WhitePawn][SquareD4], pack_score(256, 250));
  EXPECT_EQ(PieceSquareTable[WhiteKing][SquareG1], pack_score(311, 77));
  EXPECT_EQ(PieceSquareTable[WhiteQueen][SquareD5], pack_score(2529, 2576));
  EXPECT_EQ(PieceSquareTable[WhiteRook][SquareA8], pack_score(1258, 1281));
  EXPECT_EQ(PieceSquareTable[WhiteBishop][SquareA1], pack_score(796, 798));
  for (Square s = SquareA1; s <= SquareH8; s++)
    for (PieceType pt = Pawn; pt <= King; pt++) {
      const Piece white = piece_of_color_and_type(White, pt), black = piece_of_color_and_type(Black, pt);
      // s ^ 7 mirrors the file and keeps the rank, so e4 pairs with d4. flip_square swaps the
      // ranks instead, and Black's entry is the negated White one.
      EXPECT_EQ(PieceSquareTable[white][s], PieceSquareTable[white][Square(s ^ 7)]);
      EXPECT_EQ(PieceSquareTable[black][s], -PieceSquareTable[white][flip_square(s)]);
    }
}

// With randomness r every entry moves by the same n, -r <= n < r, in both halves.
TEST(PieceSquareTables, RandomnessBlursEveryEntry) {
  Score plain[16][64];
  std::copy(&PieceSquareTable[0][0], &PieceSquareTable[0][0] + 16 * 64, &plain[0][0]);
  // Rebuilds the global tables in place, hence the copy above and the call with 0 below, which
  // gives later tests the exact values again.
  Position::init_piece_square_tables(3);
  bool moved = false;
  for (Square s = SquareA1; s <= SquareH8; s++)
    for (PieceType pt = Pawn; pt <= King; pt++) {
      // White piece codes equal the piece types, so pt indexes White's rows and pt + 8 Black's.
      const Score offset = PieceSquareTable[pt][s] - plain[pt][s];
      EXPECT_EQ(score_mg(offset), score_eg(offset));
      EXPECT_GE(score_mg(offset), -3);
      EXPECT_LE(score_mg(offset), 2);
      EXPECT_EQ(PieceSquareTable[pt + 8][flip_square(s)], -PieceSquareTable[pt][s]);
      moved |= offset != ScoreZero;
    }
  EXPECT_TRUE(moved);
  Position::init_piece_square_tables(0);
  EXPECT_EQ(PieceSquareTable[WhiteKnight][SquareE4], pack_score(858, 864));
}

TEST(Position, FlippedCopy) {
  const Position start(StartPosition, 0);
  Position flipped(0);
  flipped.flipped_copy(start);
  // The flip swaps colours and ranks together, so the start position maps onto itself with Black
  // to move. That is why only the side key differs below.
  EXPECT_EQ(flipped.to_fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -");
  EXPECT_EQ(flipped.get_key(), start.get_key() ^ Position::zobSideToMove);

  const std::pair<const char*, const char*> cases[] = {
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3"},
      {"r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1", "4k2r/8/8/8/8/8/8/R3K3 b Qk -"},
      {"4k3/8/8/8/8/8/8/R3K2r w Q - 0 1", "r3k2R/8/8/8/8/8/8/4K3 b q -"},
  };
  for (auto [fen, twin] : cases) {
    const Position pos(fen, 0);
    Position flip(0), back(0);
    flip.flipped_copy(pos);
    EXPECT_EQ(flip.to_fen(), twin);
    // Building the twin from its FEN gives an independent reference for the key and checkers;
    // flipping twice must then lead back to the source.
    EXPECT_EQ(flip.get_key(), Position(twin, 0).get_key());
    EXPECT_EQ(flip.checkers(), Position(twin, 0).checkers());
    EXPECT_TRUE(flip.is_ok());
    back.flipped_copy(flip);
    EXPECT_EQ(back.get_key(), pos.get_key());
    EXPECT_EQ(back.value(), pos.value());
  }
}

TEST(Position, CreateAndDetachCutTheStateChain) {
  Position pos(StartPosition, 0);
  // A deque keeps its elements in place while it grows. A vector could move the records and break
  // the links between them.
  std::deque<StateInfo> states;
  Move lastMove = MoveNone;
  for (const char* text : {"e2e4", "e7e5", "g1f3"}) {
    states.emplace_back();
    lastMove = move_from_string(pos, text);
    pos.do_move(lastMove, states.back());
  }
  // Shows that a chain exists, so that the null pointers below prove it was cut.
  ASSERT_NE(pos.get_state().previous, nullptr);

  Position copy(pos, 3);
  EXPECT_EQ(copy.thread(), 3);
  EXPECT_EQ(copy.get_state().previous, nullptr);
  EXPECT_EQ(copy.get_key(), pos.get_key());
  EXPECT_EQ(copy.to_fen(), pos.to_fen());

  // The copy does not follow its source back.
  pos.undo_move(lastMove);
  EXPECT_NE(copy.get_key(), pos.get_key());
  EXPECT_TRUE(copy.is_ok());

  Position created(0);
  created.Create(copy, 1);
  EXPECT_EQ(created.get_key(), copy.get_key());
  EXPECT_EQ(created.get_state().previous, nullptr);

  // Moves made after a detach still unmake, down to the detached root.
  copy.detach();
  StateInfo st;
  const Move m = move_from_string(copy, "b8c6");
  copy.do_move(m, st);
  copy.undo_move(m);
  EXPECT_EQ(copy.get_key(), created.get_key());
  EXPECT_EQ(copy.get_state().previous, nullptr);
}

TEST(Position, GamePlyResetKeepsTheKey) {
  Position pos(StartPosition, 0);
  StateInfo st;
  pos.do_move(move_from_string(pos, "e2e4"), st);
  EXPECT_EQ(pos.get_state().historyPly, 1);
  pos.reset_game_ply();
  EXPECT_EQ(pos.get_state().historyPly, 0);
  // The key is computed anew from the position, so this fails if the reset disturbed it.
  EXPECT_EQ(pos.get_key(), pos.compute_key());
}

}  // namespace
