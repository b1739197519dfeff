/*
 * Plays moves on the engine's Position and holds it to two rules: the state it updates move by
 * move equals the state computed afresh, and taking a move back restores what was there before.
 * walk applies both rules to whole move trees, using Snapshot for the second; later tests play
 * short lines through Game or judge chosen moves one by one. The caller supplies the StateInfo for
 * a move and must keep it alive until the move is undone.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/bitboard.h"
#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"
#include "tests/core/perft_data.h"

namespace {

// Everything a move must restore when it is taken back.
struct Snapshot {
  explicit Snapshot(const Position& pos)
      : key(pos.get_key()), pawnKey(pos.get_pawn_key()), materialKey(pos.get_material_key()),
        score(pos.value()), checkers(pos.checkers()), occupied(pos.occupied_squares()),
        white(pos.pieces_of_color(White)), halfmoveClock(pos.rule_50_counter()) {
    npm[White] = pos.non_pawn_material(White);
    npm[Black] = pos.non_pawn_material(Black);
    for (PieceType pt = Pawn; pt <= King; pt++)
      byType[pt] = pos.pieces(pt);
    for (Square s = SquareA1; s <= SquareH8; s++)
      board[s] = pos.piece_on(s);
  }
  // Compares the same ranges the constructor filled. There are six piece types but seven byType
  // entries, so one is never set and a raw memory compare would read it.
  bool operator==(const Snapshot& o) const {
    for (PieceType pt = Pawn; pt <= King; pt++)
      if (byType[pt] != o.byType[pt])
        return false;
    for (Square s = SquareA1; s <= SquareH8; s++)
      if (board[s] != o.board[s])
        return false;
    return key == o.key && pawnKey == o.pawnKey && materialKey == o.materialKey &&
           score == o.score && checkers == o.checkers && occupied == o.occupied && white == o.white &&
           halfmoveClock == o.halfmoveClock && npm[White] == o.npm[White] && npm[Black] == o.npm[Black];
  }

  Piece board[64];
  // The side to move and the en-passant square have no field here; they are compared through key,
  // which includes both.
  Key key, pawnKey, materialKey;
  Score score;
  Bitboard checkers, occupied, white;
  int halfmoveClock;
  Value npm[2];
  Bitboard byType[7];
};

// The incremental state after a move equals the same state computed from scratch.
void expect_state_from_scratch(const Position& pos, Move m) {
  // A lambda, so the text is built only when an expectation fails, not at every node.
  auto where = [&] { return pos.to_fen() + " after " + move_to_string(m); };
  const Color us = pos.side_to_move();
  EXPECT_EQ(pos.get_key(), pos.compute_key()) << where();
  EXPECT_EQ(pos.get_pawn_key(), pos.compute_pawn_key()) << where();
  EXPECT_EQ(pos.get_material_key(), pos.compute_material_key()) << where();
  EXPECT_EQ(pos.value(), pos.compute_value()) << where();
  EXPECT_EQ(pos.non_pawn_material(White), pos.compute_non_pawn_material(White)) << where();
  EXPECT_EQ(pos.non_pawn_material(Black), pos.compute_non_pawn_material(Black)) << where();
  EXPECT_EQ(pos.checkers(), pos.attackers_to(pos.king_square(us)) & pos.pieces_of_color(opposite_color(us))) << where();
  EXPECT_TRUE(pos.is_ok()) << where();
}

// Walks the legal-move tree: every move (also a null move where allowed) is made with
// its check flag compared to the outcome, checked against scratch, and taken back.
void walk(Position& pos, int depth) {
  const Snapshot before(pos);
  MoveStack moves[MaxMovesPerPosition];
  MoveStack* last = generate_moves(pos, moves);
  CheckInfo ci;
  // Filled once per node and shared by all its moves, which holds because each undo brings the
  // position back.
  ci.check(pos);
  for (MoveStack* cur = moves; cur != last; cur++) {
    const Move m = cur->move;
    auto where = [&] { return pos.to_fen() + " move " + move_to_string(m); };
    // Must be asked before do_move, which takes the answer as an argument. It is then compared
    // with is_check, and expect_state_from_scratch recomputes the checkers independently.
    const bool givesCheck = pos.move_is_check(m, ci);
    StateInfo st;
    pos.do_move(m, st, ci, givesCheck);
    EXPECT_EQ(givesCheck, pos.is_check()) << where();
    expect_state_from_scratch(pos, m);
    if (depth > 1)
      walk(pos, depth - 1);
    pos.undo_move(m);
    // ASSERT leaves only this call of walk. The remaining moves were generated for a position that
    // no longer stands, so trying them would be pointless.
    ASSERT_TRUE(Snapshot(pos) == before) << where();
  }
  // A side in check may not pass, as its king could then be taken.
  if (!pos.is_check()) {
    StateInfo backup;
    pos.do_null_move(backup);
    EXPECT_EQ(pos.get_key(), pos.compute_key()) << pos.to_fen();
    EXPECT_EQ(pos.value(), pos.compute_value()) << pos.to_fen();
    pos.undo_null_move();
    ASSERT_TRUE(Snapshot(pos) == before) << pos.to_fen();
  }
}

TEST(DoMove, EveryMoveOfTheReferenceTreesIsRestoredBitForBit) {
  std::vector<PerftCase> cases = read_perft_cases("tests/core/data/perft.epd");
  for (const PerftCase& c : read_perft_cases("tests/core/data/perft960.epd"))
    cases.push_back(c);
  for (const PerftCase& c : cases) {
    Position pos(c.fen, 0);
    walk(pos, 3);
  }
}

// Plays the moves given as text, each in a record of its own.
class Game {
public:
  explicit Game(const std::string& fen) : pos(fen, 0) {}
  Game& play(const std::string& moves) {
    size_t start = 0;
    // Splits at single spaces: for "d7d5 e4e5" the first find gives 4, so the move is d7d5 and
    // start becomes 5; the second finds nothing, end becomes 9 and start 10 ends the loop.
    while (start < moves.size()) {
      size_t end = moves.find(' ', start);
      if (end == std::string::npos)
        end = moves.size();
      const Move m = move_from_string(pos, moves.substr(start, end - start));
      EXPECT_TRUE(move_is_legal(pos, m)) << moves.substr(start, end - start);
      states.emplace_back();
      pos.do_move(m, states.back());
      start = end + 1;
    }
    return *this;
  }
  Position pos;

private:
  // A deque keeps its elements in place as it grows at the end; a vector could move them and leave
  // the position pointing at freed records.
  std::deque<StateInfo> states;
};

TEST(DoMove, EnPassantSquareOnlyWhenACaptureIsPossible) {
  Game game(StartPosition);
  game.play("e2e4");
  EXPECT_EQ(game.pos.ep_square(), SquareNone);
  EXPECT_EQ(game.pos.get_key(), game.pos.compute_key());
  game.play("d7d5 e4e5 f7f5");
  // The f-pawn passed f6 and the pawn on e5 can take there, whereas after e2e4 no black pawn stood
  // next to e4.
  EXPECT_EQ(game.pos.ep_square(), SquareF6);
  EXPECT_EQ(game.pos.get_key(), Position(game.pos.to_fen(), 0).get_key());
}

TEST(DoMove, CapturingACornerRookRemovesThatCastlingRight) {
  Game game("r3k2r/8/8/8/8/8/8/R3K2B w KQkq - 0 1");
  game.play("h1a8");
  EXPECT_FALSE(game.pos.can_castle(BlackQueenSide));
  EXPECT_TRUE(game.pos.can_castle(BlackKingSide));
  // h1 holds a bishop, so White's K was not kept on reading; the capture on a8 then removes q,
  // leaving Q and k.
  EXPECT_EQ(game.pos.to_fen(), "B3k2r/8/8/8/8/8/8/R3K3 b Qk -");
}

TEST(DoMove, PromotionWithCaptureEqualsThePositionBuiltFromText) {
  Game game("rn2k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  game.play("b7a8q");
  const Position built("Qn2k3/8/8/8/8/8/8/4K3 b - - 0 1", 0);
  EXPECT_EQ(game.pos.get_key(), built.get_key());
  EXPECT_EQ(game.pos.get_material_key(), built.get_material_key());
  EXPECT_EQ(game.pos.get_pawn_key(), built.get_pawn_key());
  EXPECT_EQ(game.pos.value(), built.value());
  EXPECT_EQ(game.pos.non_pawn_material(White), QueenValueMidgame);
  EXPECT_EQ(game.pos.non_pawn_material(Black), KnightValueMidgame);
}

TEST(DoMove, CastlingGivesCheckThroughTheRooksNewSquare) {
  Game game("5k2/8/8/8/8/8/8/4K2R w K - 0 1");
  const Move castle = move_from_string(game.pos, "e1g1");
  // The text names the king's target, but the engine codes castling as king square to rook square.
  EXPECT_EQ(castle, make_castle_move(SquareE1, SquareH1));
  EXPECT_TRUE(game.pos.move_is_check(castle));
  game.play("e1g1");
  EXPECT_EQ(game.pos.checkers(), SetMaskBB[SquareF1]);
  EXPECT_EQ(game.pos.to_fen(), "5k2/8/8/8/8/8/8/5RK1 b - -");
}

struct LegalityCase {
  const char* fen;
  const char* move;
  bool legal;
  const char* why;
};

TEST(DoMove, LegalityOfPinnedPiecesEnPassantAndKingSteps) {
  // In the first en-passant row both pawns leave the fifth rank at once, so the rook on h5 reaches
  // the king on a5 although neither pawn alone is pinned. In the e1e2 row the king itself hides e2
  // from the rook on e8, so the legality test must look through the square it leaves.
  const LegalityCase cases[] = {
      {"4r1k1/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e3", true, "a pawn pinned on its file may push"},
      {"6k1/8/8/8/1b6/8/3P4/4K3 w - - 0 1", "d2d3", false, "a pawn pinned on a diagonal may not push"},
      {"6k1/8/8/8/8/2b5/3P4/4K3 w - - 0 1", "d2c3", true, "but it may take the pinner"},
      {"6k1/8/8/8/8/2b1p3/3P4/4K3 w - - 0 1", "d2e3", false, "and nothing else"},
      {"8/8/8/K2pP2r/8/8/8/6k1 w - d6 0 1", "e5d6", false, "en passant emptying the king's rank"},
      {"8/8/8/K2pP3/8/8/8/6k1 w - d6 0 1", "e5d6", true, "en passant with nothing behind"},
      {"4r1k1/8/8/8/8/8/8/4K3 w - - 0 1", "e1e2", false, "stepping back along the checking file"},
      {"4r1k1/8/8/8/8/8/8/4K3 w - - 0 1", "e1d2", true, "stepping off the checking file"},
  };
  for (const LegalityCase& c : cases) {
    const Position pos(c.fen, 0);
    const Move m = move_from_string(pos, c.move);
    const Bitboard pinned = pos.pinned_pieces(pos.side_to_move());
    EXPECT_EQ(move_is_legal(pos, m), c.legal) << c.why;
    EXPECT_EQ(move_is_legal(pos, m, pinned), c.legal) << c.why;
    if (pos.is_check()) {
      EXPECT_EQ(pos.pl_move_is_evasion(m, pinned), c.legal) << c.why;
    }
  }
}

TEST(DoMove, NullMoveFlipsTheSideAndDropsTheEnPassantSquare) {
  Position pos("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 0);
  const Key key = pos.get_key();
  StateInfo backup;
  pos.do_null_move(backup);
  EXPECT_EQ(pos.side_to_move(), Black);
  EXPECT_EQ(pos.ep_square(), SquareNone);
  // Keys are combined by xor, so exactly two terms change: the lost d6 square and the side to
  // move.
  EXPECT_EQ(pos.get_key(), key ^ Position::zobEp[SquareD6] ^ Position::zobSideToMove);
  EXPECT_EQ(pos.get_state().pliesSinceNull, 0);
  pos.undo_null_move();
  EXPECT_EQ(pos.get_key(), key);
  EXPECT_EQ(pos.ep_square(), SquareD6);
}

// The command interpreter plays a whole game through one record; a game longer than
// the key history keeps working and is recognised as drawn.
TEST(DoMove, LongGamesThroughOneRecordOutgrowNoTable) {
  Position pos(StartPosition, 0);
  StateInfo shared;
  // Four plies bring back the same position, so the game can run to any length and repeats itself
  // all the way.
  const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int ply = 0; ply < 3 * MaxGameLength; ply++) {
    const Move m = move_from_string(pos, shuffle[ply % 4]);
    ASSERT_TRUE(move_is_legal(pos, m));
    pos.do_move(m, shared);
    EXPECT_TRUE(pos.is_ok());
  }
  EXPECT_TRUE(pos.is_draw());
  pos.detach();
  EXPECT_EQ(pos.get_state().previous, nullptr);
}

}  // namespace
