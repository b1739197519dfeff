/*
 * Tests the order and completeness of the moves a MovePicker hands out. Each test sets killers,
 * static value and history in the fixture, starts the picker with pick, and drains it until
 * MoveNone. The results are compared with an exact sequence or, as a set, with the move
 * generator's legal moves. The last test walks whole move trees through pickers and compares the
 * leaf counts with known perft numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/search/history.h"
#include "engine/search/movepick.h"
#include "engine/search/search_stack.h"

namespace {

class MovePickerTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }

  // googletest builds a new fixture for each test, so killers and history set in one test do not
  // reach the next. Only the engine's initialization is shared by the suite.
  MovePickerTest() {
    ss.init();
    ss.initKillers();
    ss.eval = Value(0);
  }

  std::vector<Move> all_moves(const Position& pos, Move ttm, Depth d, const SearchStack* stack, Value beta) {
    // The picker is a member and is used again by later calls, so pick has to restart it
    // completely. The stack may be null, as the quiescence tests pass it.
    picker.pick(pos, ttm, d, history, stack, beta);
    std::vector<Move> result;
    for (Move m; (m = picker.get_next_move()) != MoveNone;) result.push_back(m);
    return result;
  }

  static std::vector<Move> move_list(const Position& pos, const std::vector<const char*>& texts) {
    std::vector<Move> result;
    for (const char* t : texts) result.push_back(move_from_string(pos, t));
    return result;
  }

  // Serves as the reference for completeness. A set hides repeats, so tests that care about
  // duplicates also compare sizes.
  static std::set<Move> legal_moves(const Position& pos) {
    MoveStack list[MaxMovesPerPosition];
    MoveStack* last = generate_moves(pos, list, false);
    std::set<Move> result;
    for (MoveStack* cur = list; cur != last; cur++) result.insert(cur->move);
    return result;
  }

  MovePicker picker;
  History history;
  SearchStack ss;
};

// White: Ke1, Ra1, Bb3. Black: Ke8, Ra5 (free to take), Nd5 defended by the e6 pawn,
// so Bxd5 loses 19 (knight for bishop).
const char* const OrderFen = "4k3/8/4p3/r2n4/8/1B6/8/R3K3 w - - 0 1";

TEST_F(MovePickerTest, HandsOutPhasesInOrder) {
  Position pos(OrderFen, 0);
  // The table move is a plain king move, which shows that it goes ahead even of the winning
  // capture.
  Move ttm = move_from_string(pos, "e1f2");
  ss.killers[0] = move_from_string(pos, "a1a3");
  ss.killers[1] = move_from_string(pos, "a1a2");
  // Equal positive history for the first two generated quiet moves keeps them in generation order.
  history.success(WhiteBishop, SquareD1, Depth(5));
  history.success(WhiteBishop, SquareA2, Depth(5));

  std::vector<Move> got = all_moves(pos, ttm, Depth(8), &ss, Value(0));

  // Table move, winning capture, the two killers in slot order, then the two bishop moves raised
  // by history.
  std::vector<Move> expected = move_list(pos, {"e1f2", "a1a5", "a1a3", "a1a2", "b3d1", "b3a2"});
  MoveStack quiet[MaxMovesPerPosition];
  MoveStack* last = generate_noncaptures(pos, quiet);
  // The remaining quiet moves have equal history and keep generation order. The generator can
  // include moves that expose the king, hence the legality filter, and those already listed must
  // not be added twice.
  for (MoveStack* cur = quiet; cur != last; cur++)
    if (std::find(expected.begin(), expected.end(), cur->move) == expected.end() &&
        pos.pl_move_is_legal(cur->move, pos.pinned_pieces(White)))
      expected.push_back(cur->move);
  expected.push_back(move_from_string(pos, "b3d5"));  // the losing capture comes last

  EXPECT_EQ(got, expected);
  EXPECT_EQ(std::set<Move>(got.begin(), got.end()), legal_moves(pos));
}

TEST_F(MovePickerTest, SmallLosingCaptureIsGoodWhenFarBehindAtShallowDepth) {
  Position pos(OrderFen, 0);
  Move bxd5 = move_from_string(pos, "b3d5");
  // With beta 0 the limit is -198, so -199 is just far enough behind for the capture losing 19 to
  // join the good ones.
  ss.eval = Value(-199);  // below beta - 198

  std::vector<Move> shallow = all_moves(pos, MoveNone, Depth(5), &ss, Value(0));
  EXPECT_EQ(shallow[0], move_from_string(pos, "a1a5"));
  EXPECT_EQ(shallow[1], bxd5);

  // Depth 6 is the first depth without this leniency: the same capture goes back to the end.
  std::vector<Move> deep = all_moves(pos, MoveNone, Depth(6), &ss, Value(0));
  EXPECT_EQ(deep.back(), bxd5);

  // Exactly on the limit does not count as behind, so the comparison is strict.
  ss.eval = Value(-198);
  std::vector<Move> notBehind = all_moves(pos, MoveNone, Depth(5), &ss, Value(0));
  EXPECT_EQ(notBehind.back(), bxd5);

  // PV nodes pass beta -30001, which never lowers the threshold.
  ss.eval = Value(-5000);
  // Here the limit is -30001 - 198 = -30199, and even -5000 lies well above it.
  std::vector<Move> pv = all_moves(pos, MoveNone, Depth(5), &ss, -ValueInfinite);
  EXPECT_EQ(pv.back(), bxd5);
}

TEST_F(MovePickerTest, CapturingKillerAndDuplicatesComeOnlyOnce) {
  Position pos(OrderFen, 0);
  Move ttm = move_from_string(pos, "a1a3");
  ss.killers[0] = move_from_string(pos, "b3d5");  // a capture: left to its own phase
  ss.killers[1] = ttm;
  // The same move now sits in three places: table move, second killer and mate killer. It may come
  // out only in the first of them.
  ss.mateKiller = ttm;

  std::vector<Move> got = all_moves(pos, ttm, Depth(8), &ss, Value(0));
  EXPECT_EQ(got[0], ttm);
  EXPECT_EQ(got[1], move_from_string(pos, "a1a5"));
  EXPECT_EQ(got.back(), move_from_string(pos, "b3d5"));
  // A repeated move would make the set smaller than the vector.
  EXPECT_EQ(std::set<Move>(got.begin(), got.end()).size(), got.size());
  EXPECT_EQ(std::set<Move>(got.begin(), got.end()), legal_moves(pos));
}

TEST_F(MovePickerTest, IllegalTableMoveAndKillersAreSkipped) {
  Position pos("4k3/8/8/8/8/8/P6p/4K3 w - - 0 1", 0);
  // A rook move from a2 to h2 while a pawn stands on a2; a king move into nothing legal.
  Move ttm = make_move(SquareA2, SquareH2);
  // Killers come from other positions, so they may not fit this board. These are a king step of
  // two squares and a pawn step of three.
  ss.killers[0] = make_move(SquareE1, SquareE3);
  ss.killers[1] = make_move(SquareA2, SquareA5);
  ss.mateKiller = make_move(SquareE8, SquareE7);  // a move of the other side

  std::vector<Move> got = all_moves(pos, ttm, Depth(8), &ss, Value(0));
  EXPECT_EQ(std::set<Move>(got.begin(), got.end()), legal_moves(pos));
  // The set comparison alone would miss a legal move handed out twice.
  EXPECT_EQ(got.size(), legal_moves(pos).size());
}

TEST_F(MovePickerTest, QuiescenceBeyondFirstPlyDropsQuietTableMove) {
  Position pos(OrderFen, 0);
  Move rxa5 = move_from_string(pos, "a1a5");
  Move bxd5 = move_from_string(pos, "b3d5");

  // At depth -2 the quiet table move is dropped, while the losing capture is still handed out,
  // after the winning one.
  EXPECT_EQ(all_moves(pos, move_from_string(pos, "e1f2"), Depth(-2), nullptr, -ValueInfinite),
            (std::vector<Move>{rxa5, bxd5}));
  // A capture is kept as table move at this depth and goes first, although it loses material.
  EXPECT_EQ(all_moves(pos, bxd5, Depth(-2), nullptr, -ValueInfinite), (std::vector<Move>{bxd5, rxa5}));
  // On the first quiescence ply the quiet table move still comes first.
  EXPECT_EQ(all_moves(pos, move_from_string(pos, "e1f2"), Depth(0), nullptr, -ValueInfinite).front(),
            move_from_string(pos, "e1f2"));
}

TEST_F(MovePickerTest, SingleEvasionIsCountedOnlyWithoutTableMove) {
  Position pos("7k/8/8/8/8/8/5PP1/r5K1 w - - 0 1", 0);  // back-rank check, Kh2 the only way out
  Move kh2 = move_from_string(pos, "g1h2");
  picker.pick(pos, MoveNone, Depth(8), history, &ss, Value(0));
  EXPECT_EQ(picker.number_of_evasions(), 1);
  EXPECT_EQ(picker.get_next_move(), kh2);
  EXPECT_EQ(picker.get_next_move(), MoveNone);
  // An exhausted picker must keep answering MoveNone when asked again.
  EXPECT_EQ(picker.get_next_move(), MoveNone);

  picker.pick(pos, kh2, Depth(8), history, &ss, Value(0));
  // Zero here means that the evasions were not counted, not that there are none. Callers can rely
  // on a count of 1 only when they passed no table move.
  EXPECT_EQ(picker.number_of_evasions(), 0);
  EXPECT_EQ(picker.get_next_move(), kh2);
  EXPECT_EQ(picker.get_next_move(), MoveNone);
}

// The perft cases below refer to these positions by index, so the order matters.
const char* const PerftFens[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
};

// Quiescence pickers hand out only tactical moves, each legal and only once.
TEST_F(MovePickerTest, QuiescencePickersHandOutCapturesAndChecks) {
  for (const char* fen : PerftFens) {
    Position pos(fen, 0);
    std::set<Move> legal = legal_moves(pos);
    // Depth 0 is the quiescence ply that may also give quiet checks; at -2 only captures and
    // promotions qualify.
    for (int d : {0, -2}) {
      std::vector<Move> got = all_moves(pos, MoveNone, Depth(d), nullptr, -ValueInfinite);
      EXPECT_EQ(std::set<Move>(got.begin(), got.end()).size(), got.size()) << fen;
      for (Move m : got) {
        EXPECT_TRUE(legal.count(m)) << fen;
        bool tactical = pos.move_is_capture_or_promotion(m) || (d == 0 && pos.move_is_check(m));
        // A side in check must be offered its evasions, quiet ones included.
        EXPECT_TRUE(tactical || pos.is_check()) << fen << " " << move_to_string(m);
      }
    }
  }
}

// Counts leaves the way the "perft" command does: plies in units of two, moves from a picker.
int picker_perft(Position& pos, Depth d) {
  static const History history;
  // Each level needs its own picker, because the parent's is still in the middle of its list.
  MovePicker mp;
  mp.pick(pos, MoveNone, d, history, nullptr, -ValueInfinite);
  int sum = 0;
  // One StateInfo serves all moves of this level, since each is undone before the next is made.
  StateInfo st;
  for (Move m; (m = mp.get_next_move()) != MoveNone;) {
    // On the last ply the moves are counted without being played, which is right only if the
    // picker hands out legal moves alone. Three plies start at depth 6 and go through 4 to 2,
    // where counting happens.
    if (d < 3) {
      sum++;
      continue;
    }
    pos.do_move(m, st);
    sum += picker_perft(pos, d - 2);
    pos.undo_move(m);
  }
  return sum;
}

TEST_F(MovePickerTest, PerftThroughThePickerMatchesPublishedCounts) {
  struct Case {
    int fen, plies, nodes;
  } cases[] = {
      {0, 1, 20},   {0, 2, 400},  {0, 3, 8902},  {0, 4, 197281}, {1, 1, 48},   {1, 2, 2039}, {1, 3, 97862},
      {2, 1, 14},   {2, 2, 191},  {2, 3, 2812},  {2, 4, 43238},  {3, 1, 6},    {3, 2, 264},  {3, 3, 9467},
      {4, 1, 44},   {4, 2, 1486}, {4, 3, 62379},
  };
  for (const Case& c : cases) {
    Position pos(PerftFens[c.fen], 0);
    EXPECT_EQ(picker_perft(pos, Depth(2 * c.plies)), c.nodes) << PerftFens[c.fen] << " plies " << c.plies;
  }
}

}  // namespace
