/*
 * Checks which moves the generators write, in what order, and whether the two legality tests
 * agree. The helpers run a generator into a local array and copy the result into a vector, as
 * texts for exact comparison or as moves for playing on. The broader tests read the perft position
 * files and walk their trees with do_move and undo_move, so they compare the engine with itself on
 * many positions instead of with a written list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/bitboard.h"
#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"
#include "tests/core/perft_data.h"

namespace {

// A generator writes from the given pointer onwards and returns one past the last move written, so
// an empty result returns the pointer it was given.
typedef MoveStack* (*Generator)(const Position&, MoveStack*);

// Castling texts depend on the global Chess960 flag, which the caller must set beforehand.
std::vector<std::string> texts(const Position& pos, Generator generate) {
  MoveStack moves[MaxMovesPerPosition];
  std::vector<std::string> result;
  for (MoveStack *cur = moves, *last = generate(pos, moves); cur != last; cur++)
    result.push_back(move_to_string(cur->move));
  return result;
}

std::vector<Move> moves_of(const Position& pos, bool pseudoLegal) {
  MoveStack moves[MaxMovesPerPosition];
  MoveStack* last = generate_moves(pos, moves, pseudoLegal);
  std::vector<Move> result;
  for (MoveStack* cur = moves; cur != last; cur++)
    result.push_back(cur->move);
  return result;
}

// The positions of the reference trees down to the given depth, as FEN.
void collect(Position& pos, int depth, std::vector<std::string>& fens) {
  // Adds the node itself before its children, so inner positions are collected as well as leaves,
  // and transpositions appear more than once.
  fens.push_back(pos.to_fen());
  if (!depth)
    return;
  for (Move m : moves_of(pos, false)) {
    // The record belongs to this move and must stay alive until undo_move, which is why each loop
    // pass has its own.
    StateInfo st;
    pos.do_move(m, st);
    collect(pos, depth - 1, fens);
    pos.undo_move(m);
  }
}

std::vector<std::string> tree_positions(int depth) {
  std::vector<std::string> fens;
  for (const char* file : {"tests/core/data/perft.epd", "tests/core/data/perft960.epd"})
    for (const PerftCase& c : read_perft_cases(file)) {
      Position pos(c.fen, 0);
      collect(pos, depth, fens);
    }
  return fens;
}

TEST(MoveGeneration, StartPositionOrder) {
  const Position pos(StartPosition, 0);
  EXPECT_TRUE(texts(pos, generate_captures).empty());
  // Comparing vectors makes the order part of the contract: single pushes from a to h, double
  // pushes from a to h, then the knights.
  const std::vector<std::string> expected = {
      "a2a3", "b2b3", "c2c3", "d2d3", "e2e3", "f2f3", "g2g3", "h2h3", "a2a4", "b2b4",
      "c2c4", "d2d4", "e2e4", "f2f4", "g2g4", "h2h4", "b1a3", "b1c3", "g1f3", "g1h3"};
  EXPECT_EQ(texts(pos, generate_noncaptures), expected);
  EXPECT_EQ(moves_of(pos, false).size(), 20u);
}

TEST(MoveGeneration, PromotionsAreSplitBetweenTheGenerators) {
  const Position pos("r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", 0);
  // A queen promotion is listed with the captures even when it takes nothing, as b7b8q does; the
  // three underpromotions go to the quiet generator even when they capture on a8.
  EXPECT_EQ(texts(pos, generate_captures), (std::vector<std::string>{"b7a8q", "b7b8q"}));
  const std::vector<std::string> quiet = texts(pos, generate_noncaptures);
  // Must stop the test on a shorter list, because begin() + 6 would then run past the end.
  ASSERT_GE(quiet.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(quiet.begin(), quiet.begin() + 6),
            (std::vector<std::string>{"b7a8r", "b7a8b", "b7a8n", "b7b8r", "b7b8b", "b7b8n"}));

  // In check from the rook, the evasions write all four promotions of each.
  const Position check("r6K/1P6/8/8/8/8/8/4k3 w - - 0 1", 0);
  ASSERT_TRUE(check.is_check());
  // Taking on a8 removes the checking rook and moving to b8 blocks its rank, so both pawn moves
  // answer the check. g8 stays on that rank and is left out for the king.
  EXPECT_EQ(texts(check, generate_evasions),
            (std::vector<std::string>{"h8g7", "h8h7", "b7a8q", "b7a8r", "b7a8b", "b7a8n", "b7b8q", "b7b8r", "b7b8b",
                                      "b7b8n"}));
}

struct CastlingCase {
  const char* fen;
  const char* castle;  // the castling move's Chess960 text
  bool generated;
  const char* why;
};

TEST(MoveGeneration, CastlingConditions) {
  const CastlingCase cases[] = {
      {"4k3/8/8/8/8/8/6b1/4K2R w K - 0 1", "e1h1", false, "f1 is attacked"},
      {"1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1a1", true, "b1 is attacked but the king does not cross it"},
      {"4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1a1", false, "b1 is occupied"},
      {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1h1", false, "no right"},
      {"4k3/8/8/8/8/8/8/qRK5 w B - 0 1", "c1b1", false, "the queen on a1 would see the king on c1"},
      {"4k3/8/8/8/8/8/8/1RK5 w B - 0 1", "c1b1", true, "the king stays, the rook jumps to d1"},
      {"4k3/8/8/8/8/8/8/5KR1 w G - 0 1", "f1g1", true, "king and rook swap squares"},
  };
  // With the flag set, castling is written as king takes rook, which still gives a text when the
  // king does not move, as in c1b1. The flag is global and must be reset below, or later tests
  // would read other castling texts.
  Chess960 = true;
  for (const CastlingCase& c : cases) {
    const std::vector<std::string> moves = texts(Position(c.fen, 0), generate_noncaptures);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), c.castle), c.generated ? 1 : 0) << c.why;
  }
  Chess960 = false;
}

TEST(MoveGeneration, DoubleCheckLeavesOnlyKingMoves) {
  const Position pos("4k3/8/8/8/6B1/5n2/8/4K2r w - - 0 1", 0);
  ASSERT_EQ(pos.checkers(), SetMaskBB[SquareF3] | SetMaskBB[SquareH1]);
  for (const std::string& m : texts(pos, generate_evasions))
    EXPECT_EQ(m.substr(0, 2), "e1") << m;
  // d1 and f1 lie on the rook's rank and d2 is covered by the knight, which leaves f2 and e2. The
  // lambda fixes generate_moves to its two-argument form so that it fits Generator.
  EXPECT_EQ(texts(pos, [](const Position& p, MoveStack* m) { return generate_moves(p, m); }),
            (std::vector<std::string>{"e1f2", "e1e2"}));
}

TEST(MoveGeneration, LegalFilterMovesTheLastMoveIntoARejectedSlot) {
  // The pinned queen's capture comes first and is illegal.
  const Position pos("4r1k1/8/8/8/8/3b4/4Q3/4K3 w - - 0 1", 0);
  const std::vector<Move> pseudo = moves_of(pos, true), legal = moves_of(pos, false);
  ASSERT_EQ(move_to_string(pseudo.front()), "e2d3");
  // The filter fills a rejected slot with the last move of the list. The front of the legal list
  // equals the old back only if that last move is itself legal, so this is checked first.
  ASSERT_TRUE(move_is_legal(pos, pseudo.back()));
  EXPECT_EQ(legal.front(), pseudo.back());
}

TEST(MoveGeneration, DirectLegalityTestRejectsMovesOfTheWrongShape) {
  const Position pos("4k3/8/8/8/8/8/P6n/4K3 w - - 0 1", 0);
  // The overload that takes the pinned pieces is the direct test; the one without them generates
  // moves. The set must belong to the side to move.
  const Bitboard pinned = pos.pinned_pieces(White);
  EXPECT_FALSE(move_is_legal(pos, make_move(SquareA2, SquareH2), pinned));
  EXPECT_FALSE(move_is_legal(pos, MoveNull, pinned));
  EXPECT_TRUE(move_is_legal(pos, make_move(SquareA2, SquareA4), pinned));
  EXPECT_FALSE(move_is_legal(pos, make_promotion_move(SquareA2, SquareA3, Queen), pinned));
}

// The direct test (for table and killer moves) answers like the generating test for
// every move of the position, its parent and its siblings, and for odd encodings.
TEST(MoveGeneration, DirectAndGeneratingLegalityTestsAgree) {
  for (const char* file : {"tests/core/data/perft.epd", "tests/core/data/perft960.epd"})
    for (const PerftCase& c : read_perft_cases(file)) {
      Position parent(c.fen, 0);
      const std::vector<Move> parentMoves = moves_of(parent, false);
      const std::vector<Move> parentPseudo = moves_of(parent, true);
      // A set, because the same reply is usually possible after many parent moves and needs
      // testing only once per position.
      std::set<Move> candidates(parentPseudo.begin(), parentPseudo.end());
      for (Move m : parentMoves) {
        StateInfo st;
        parent.do_move(m, st);
        for (Move reply : moves_of(parent, true))
          candidates.insert(reply);
        parent.undo_move(m);
      }
      // Writes each value from 0 to 7 at bit 12 of b7b8, which includes values that name no
      // promotion piece.
      for (int promotion = 0; promotion < 8; promotion++)
        candidates.insert(Move(make_move(SquareB7, SquareB8) | promotion << 12));
      candidates.insert(MoveNull);

      // A second pass is needed because the candidates must be complete first: each child position
      // is then asked about its siblings' replies too.
      for (Move m : parentMoves) {
        StateInfo st;
        parent.do_move(m, st);
        // Has to be computed after do_move, since both the side to move and the pins have changed.
        const Bitboard pinned = parent.pinned_pieces(parent.side_to_move());
        for (Move candidate : candidates)
          ASSERT_EQ(move_is_legal(parent, candidate, pinned), move_is_legal(parent, candidate))
              << parent.to_fen() << " " << move_to_string(candidate);
        parent.undo_move(m);
      }
    }
}

// Quiet checks: every generated move is a quiet pseudo-legal move that checks (or a
// knight promotion), none twice, and every quiet check is there except the kinds the
// generator leaves out (castling, promotions, discovering queens, king steps along a
// line through the enemy king).
TEST(MoveGeneration, NonCaptureChecksAreExactlyTheQuietChecks) {
  for (const std::string& fen : tree_positions(2)) {
    const Position pos(fen, 0);
    if (pos.is_check())
      continue;
    MoveStack moves[MaxMovesPerPosition];
    MoveStack* last = generate_non_capture_checks(pos, moves);
    const std::vector<Move> pseudo = moves_of(pos, true);
    std::set<Move> checks;
    for (MoveStack* cur = moves; cur != last; cur++) {
      const Move m = cur->move;
      EXPECT_TRUE(checks.insert(m).second) << fen << " twice " << move_to_string(m);
      EXPECT_NE(std::find(pseudo.begin(), pseudo.end(), m), pseudo.end()) << fen << " " << move_to_string(m);
      // Knight promotions are exempt from both conditions: they may capture, and they may give no
      // check.
      EXPECT_FALSE(pos.move_is_capture(m) && move_promotion(m) != Knight) << fen << " " << move_to_string(m);
      EXPECT_TRUE(pos.move_is_check(m) || move_promotion(m) == Knight) << fen << " " << move_to_string(m);
    }

    const Color us = pos.side_to_move();
    const Square enemyKing = pos.king_square(opposite_color(us));
    const Bitboard dc = pos.discovered_check_candidates(us);
    for (Move m : pseudo) {
      const Square from = move_from(m);
      const PieceType pt = pos.type_of_piece_on(from);
      // The king condition is wider than needed: any king target on a queen line from the enemy
      // king counts as left out, so a missing check of that kind is not reported here.
      const bool leftOut = move_is_special(m) || (pt == Queen && bit_is_set(dc, from)) ||
                           (pt == King && bit_is_set(QueenPseudoAttacks[enemyKing], move_to(m)));
      if (!pos.move_is_capture(m) && !leftOut && pos.move_is_check(m)) {
        EXPECT_TRUE(checks.count(m)) << fen << " misses " << move_to_string(m);
      }
    }
  }
}

}  // namespace
