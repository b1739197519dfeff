/*
 * Checks the engine's mate finding against an exhaustive solver. The solver alternates between two
 * questions: whether some move of the attacker forces mate, and whether every reply of the
 * defender still loses. It works on one Position and takes each move back before returning. The
 * first test uses it to prove the mate lengths in the table, and the second sends the same
 * positions through the text commands, then has the solver confirm the move played.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"

namespace {

// Declared ahead because the solver is a cycle: mates_within calls forces_mate, which calls
// every_reply_loses, which comes back here with one move fewer.
bool mates_within(Position& pos, int moves);

// Whether every legal reply of the side to move still loses to a mate within the given moves.
bool every_reply_loses(Position& pos, int moves) {
  MoveStack replies[MaxMovesPerPosition];
  const MoveStack* end = generate_moves(pos, replies);
  // forces_mate has already tested is_mate, so a side without replies is not in check here.
  if (end == replies)
    return false;  // stalemate
  for (const MoveStack* r = replies; r != end; ++r) {
    StateInfo st;
    pos.do_move(r->move, st);
    const bool lost = mates_within(pos, moves);
    // Taken back before the result is looked at, so the early return also leaves the position as
    // it was.
    pos.undo_move(r->move);
    if (!lost)
      return false;
  }
  return true;
}

// Whether move m of the side to move forces mate within the given moves (m included).
bool forces_mate(Position& pos, Move m, int moves) {
  StateInfo st;
  pos.do_move(m, st);
  // The recursion ends here. With moves 2, m must mate at once or leave each reply facing a mate
  // in 1; with moves 1, only an immediate mate counts.
  const bool mates = pos.is_mate() || (moves > 1 && every_reply_loses(pos, moves - 1));
  pos.undo_move(m);
  return mates;
}

// Brute force over the whole tree, independent of the engine's search.
bool mates_within(Position& pos, int moves) {
  MoveStack list[MaxMovesPerPosition];
  const MoveStack* end = generate_moves(pos, list);
  for (const MoveStack* m = list; m != end; ++m)
    if (forces_mate(pos, m->move, moves))
      return true;
  return false;
}

std::string reply_word_after(const std::string& reply, const std::string& key) {
  // The last match is wanted, since a reply can hold a score for each iteration.
  const std::size_t at = reply.rfind(key);
  if (at == std::string::npos)
    return "";
  const std::size_t start = at + key.size();
  // If the word ends the text, the count becomes huge and substr stops at the end.
  return reply.substr(start, reply.find_first_of(" \n", start) - start);
}

struct MateCase {
  const char* fen;
  int moves;  // mate in this many moves, and not fewer
};

// Three of the positions also appear with colours swapped and the board flipped, so mates by Black
// are tested too.
const MateCase MateCases[] = {
    {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 1},
    {"3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", 1},
    {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", 1},
    {"7k/8/8/8/8/8/R7/1R5K w - - 0 1", 2},
    {"1r5k/r7/8/8/8/8/8/7K b - - 0 1", 2},
    {"k7/8/2K5/8/8/8/8/7R w - - 0 1", 2},
    {"k7/8/8/3K4/8/8/8/7R w - - 0 1", 3},
    {"3k4/8/8/3K4/8/8/8/7R w - - 0 1", 3},
    {"8/7k/8/8/8/8/8/RR5K w - - 0 1", 3},
    {"rr5k/8/8/8/8/8/7K/8 b - - 0 1", 3},
};

class Mate : public ::testing::Test {
protected:
  void SetUp() override {
    Application::initialize();
    UCI_Command().Execute("ucinewgame");
  }
};

TEST_F(Mate, CasesAreMatesOfThatLength) {
  for (const MateCase& c : MateCases) {
    Position pos(c.fen, 0);
    EXPECT_TRUE(mates_within(pos, c.moves)) << c.fen;
    // mates_within accepts shorter mates as well, so failing with one move fewer is what makes the
    // length exact. A mate in 1 has nothing shorter to rule out.
    EXPECT_FALSE(c.moves > 1 && mates_within(pos, c.moves - 1)) << c.fen;
  }
}

TEST_F(Mate, DepthSearchFindsTheMate) {
  for (const MateCase& c : MateCases) {
    // Without this, table entries from an earlier case could help the search.
    UCI_Command().Execute("setoption name Clear Hash");
    UCI_Command().Execute(std::string("position fen ") + c.fen);
    // Two plies per move: a mate in 3 takes 5 plies and gets a search of depth 6.
    const std::string reply = UCI_Command().Execute("go depth " + std::to_string(2 * c.moves));
    EXPECT_EQ(reply_word_after(reply, "score mate "), std::to_string(c.moves)) << c.fen << "\n" << reply;

    Position pos(c.fen, 0);
    const Move best = move_from_string(pos, reply_word_after(reply, "bestmove "));
    ASSERT_TRUE(move_is_legal(pos, best)) << c.fen;
    // Several moves may mate equally fast, so the solver judges the answer instead of a fixed
    // expected move.
    EXPECT_TRUE(forces_mate(pos, best, c.moves)) << c.fen << " " << move_to_string(best);
  }
}

}  // namespace
