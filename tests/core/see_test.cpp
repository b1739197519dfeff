/*
 * Checks static exchange evaluation, draw and mate detection, and mate threats on small positions
 * with known answers. Exchange results are written as sums of piece values, so each expected
 * number shows who takes what. The draw tests play real moves, because repetition and the
 * fifty-move rule depend on the history held in the StateInfo records, and these must outlive the
 * position's use of them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <vector>

#include "engine/core/bitboard.h"
#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"

namespace {

struct SeeCase {
  const char* fen;
  const char* move;
  int see;
  const char* why;
};

TEST(StaticExchange, Examples) {
  // Either side may stop when going on would lose. With rooks on d6 and d1, Rxd5 wins 1270; if the
  // queen retakes, the d1 rook takes it for 2521, so Black stops and the result stays 1270. With
  // only the d6 rook, the queen retakes freely and 1270 - 1270 gives 0.
  const SeeCase cases[] = {
      {"4k3/8/2p5/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", 817 - 198, "pawn takes a knight defended by a pawn"},
      {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", 198 - 2521, "queen takes a pawn defended by a pawn"},
      {"4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", 198, "an undefended pawn"},
      {"4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d5", 0, "an empty square"},
      {"3q3k/8/3R4/3r4/8/8/8/K7 w - - 0 1", "d6d5", 0, "the queen behind the capturer recaptures"},
      {"3q3k/8/3R4/3r4/8/8/8/K2R4 w - - 0 1", "d6d5", 1270, "and the second rook takes the queen"},
      {"3q3k/3r4/8/3r4/8/8/3R4/K2R4 w - - 0 1", "d2d5", 0, "doubled rooks against rook and queen"},
      {"4k3/8/8/8/2p5/3p4/4K3/8 w - - 0 1", "e2d3", 198, "a king's capture counts as safe"},
      {"b2q2k1/8/8/3r4/4K3/4N3/8/8 w - - 0 1", "e3d5", 1270 - 817, "the king may not retake into the queen"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 198, "en passant"},
      {"4k3/2p5/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 0, "en passant answered by a pawn"},
  };
  for (const SeeCase& c : cases) {
    const Position pos(c.fen, 0);
    const Move m = move_from_string(pos, c.move);
    EXPECT_EQ(pos.see(m), c.see) << c.why;
    // Two squares carry no en passant mark, so this overload must recognise the capture from the
    // position to reach the same value.
    EXPECT_EQ(pos.see(move_from(m), move_to(m)), c.see) << c.why;
  }
}

TEST(StaticExchange, SignSkipsTheExchangeForEqualOrBiggerVictims) {
  // A result of 1 means only that the move does not lose material: a pawn worth 198 takes a knight
  // worth 817, so no exchange is played out. En passant finds no victim on its target square, so
  // the full value is computed, here 0.
  const SeeCase cases[] = {
      {"4k3/8/2p5/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", 1, "pawn takes knight"},
      {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", 198 - 2521, "queen takes pawn"},
      {"4k3/8/8/8/2p5/3p4/4K3/8 w - - 0 1", "e2d3", 1, "king moves"},
      {"4k3/2p5/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 0, "en passant lands on an empty square"},
  };
  for (const SeeCase& c : cases) {
    const Position pos(c.fen, 0);
    EXPECT_EQ(pos.see_sign(move_from_string(pos, c.move)), c.see) << c.why;
  }
}

TEST(Draw, InsufficientMaterial) {
  // Bare kings or one minor piece in all are a draw. A pawn, a second knight or a bishop on each
  // side is enough to keep the game open.
  const std::pair<const char*, bool> cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},    {"4k3/8/8/8/8/8/8/3BK3 w - - 0 1", true},
      {"4k3/8/8/8/8/8/8/3NK3 b - - 0 1", true},   {"4k3/8/8/8/8/8/4P3/3BK3 w - - 0 1", false},
      {"4k3/8/8/8/8/8/8/2NNK3 w - - 0 1", false}, {"3bk3/8/8/8/8/8/8/3BK3 w - - 0 1", false},
      {StartPosition, false}};
  for (auto [fen, drawn] : cases)
    EXPECT_EQ(Position(fen, 0).is_draw(), drawn) << fen;
}

// Plays moves given as text, each with a record of its own.
struct Line {
  explicit Line(const char* fen) : pos(fen, 0) {}
  // The text must name a legal move, since the result is not checked before it is played.
  void play(const char* text) {
    states.emplace_back();
    pos.do_move(move_from_string(pos, text), states.back());
  }
  Position pos;
  // A deque, so that records already linked to the position keep their addresses as more are
  // added.
  std::deque<StateInfo> states;
};

TEST(Draw, RepetitionWithinTheWindowOnly) {
  Line line(StartPosition);
  for (const char* m : {"g1f3", "g8f6", "f3g1"})
    line.play(m);
  // After three plies the f6 knight is still out; the fourth restores the start position, and this
  // single recurrence already counts as a draw.
  EXPECT_FALSE(line.pos.is_draw());
  line.play("f6g8");
  EXPECT_TRUE(line.pos.is_draw());

  // The same start position reached across a null move is not a repetition.
  Line withNull(StartPosition);
  withNull.play("g1f3");
  StateInfo first, second;
  withNull.pos.do_null_move(first);
  withNull.play("f3g1");
  withNull.pos.do_null_move(second);
  // Two null moves switch the side twice, so the key matches the start again. The missing draw is
  // therefore due to the null move and not to a different position.
  EXPECT_EQ(withNull.pos.get_key(), Position(StartPosition, 0).get_key());
  EXPECT_FALSE(withNull.pos.is_draw());
}

// A hundred reversible plies without a repetition: a draw, unless the last one checks.
TEST(Draw, FiftyMoveRule) {
  for (bool endInCheck : {false, true}) {
    // No pawns and no castling rights, so quiet piece moves are the only ones needed to raise the
    // counter.
    Line line("r1b1k1nr/8/8/8/8/8/8/RNB1KB1R w - - 0 1");
    std::set<Key> seen = {line.pos.get_key()};
    // A fixed seed plays the same game on each run, so a failure can be repeated.
    unsigned seed = 99;
    for (int ply = 0; ply < 100; ply++) {
      MoveStack moves[MaxMovesPerPosition];
      MoveStack* last = generate_moves(line.pos, moves);
      std::vector<Move> candidates;
      for (MoveStack* cur = moves; cur != last; cur++) {
        const Move m = cur->move;
        if (line.pos.move_is_capture(m) || line.pos.type_of_piece_on(move_from(m)) == Pawn)
          continue;
        // A local record is enough for a trial move that is undone at once; the chosen move gets a
        // lasting one in states.
        StateInfo st;
        line.pos.do_move(m, st);
        const bool fresh = !seen.count(line.pos.get_key()) && !line.pos.is_mate();
        const bool checks = line.pos.is_check();
        line.pos.undo_move(m);
        // Checks are refused on plies 0 to 98, and ply 99 must check exactly when endInCheck is
        // set. Mates and positions seen before are refused throughout, so nothing but the counter
        // can cause the draw.
        if (fresh && checks == (ply == 99 && endInCheck))
          candidates.push_back(m);
      }
      ASSERT_FALSE(candidates.empty()) << "ply " << ply;
      seed = seed * 1103515245u + 12345u;
      // Uses the high bits, because the low bits of such a generator repeat with a short period.
      const Move m = candidates[(seed >> 16) % candidates.size()];
      line.states.emplace_back();
      line.pos.do_move(m, line.states.back());
      seen.insert(line.pos.get_key());
      if (ply < 99) {
        EXPECT_FALSE(line.pos.is_draw()) << "ply " << ply;
      }
    }
    ASSERT_EQ(line.pos.rule_50_counter(), 100);
    EXPECT_EQ(line.pos.is_check(), endInCheck);
    EXPECT_EQ(line.pos.is_draw(), !endInCheck);
  }
}

TEST(Mate, CheckmateCheckAndStalemate) {
  // Mate needs both a check and no legal answer. The h6 pawn frees h7 for the king, and the last
  // position is stalemate, so neither is mate.
  const std::pair<const char*, bool> cases[] = {
      {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", true},
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", false},
      {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", true},
      {"R5k1/5pp1/7p/8/8/8/8/6K1 b - - 0 1", false},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", false},
  };
  for (auto [fen, mated] : cases)
    EXPECT_EQ(Position(fen, 0).is_mate(), mated) << fen;
}

TEST(MateThreat, BackRank) {
  Position open("6k1/5ppp/8/8/8/8/8/R5K1 b - - 0 1", 0);
  const Key key = open.get_key();
  // Black is to move, so this asks what White could do if Black passed: Ra8 mates. The key and
  // side are compared afterwards because the position must come back unchanged.
  EXPECT_TRUE(open.has_mate_threat(White));
  EXPECT_FALSE(open.has_mate_threat(Black));
  EXPECT_EQ(open.get_key(), key);
  EXPECT_EQ(open.side_to_move(), Black);

  Position toMove("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 0);
  EXPECT_TRUE(toMove.has_mate_threat(White));

  Position luft("6k1/5pp1/7p/8/8/8/8/R5K1 b - - 0 1", 0);
  EXPECT_FALSE(luft.has_mate_threat(White));

  // A side in check cannot pass, so no threat is reported.
  Position inCheck("R5k1/5pp1/7p/8/8/8/8/6K1 b - - 0 1", 0);
  EXPECT_FALSE(inCheck.has_mate_threat(White));
}

}  // namespace
