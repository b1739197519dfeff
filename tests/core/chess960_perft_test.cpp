/*
 * Checks two independent move generators, the engine's and the mailbox one, against each other and
 * against recorded node counts. The mailbox is first tried alone on ordinary positions, then both
 * count the Chess960 cases, and last both list the legal moves along seeded random games.
 * engine_moves and mailbox_moves bring the two sides to one form, sorted text, so that plain
 * vectors can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/bitboard.h"
#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"
#include "tests/core/mailbox_reference.h"
#include "tests/core/perft_data.h"

// Chess960 castling (king onto its rook's square, rook files named in the FEN) checked
// against the plain mailbox generator, whose figures are recorded in perft960.epd.
namespace {

class Chess960Text : public ::testing::Test {
protected:
  // The mailbox writes castling as king square to rook square (e1h1), so the engine's text has to
  // use that form too. The flag is global, hence the reset in TearDown.
  void SetUp() override { Chess960 = true; }
  void TearDown() override { Chess960 = false; }
};

TEST(MailboxReference, ReproducesKnownStandardCounts) {
  EXPECT_EQ(mailbox::perft(mailbox::Board("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"), 3), 8902u);
  EXPECT_EQ(mailbox::perft(mailbox::Board("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"), 2),
            2039u);
  EXPECT_EQ(mailbox::perft(mailbox::Board("8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"), 4), 43238u);
  EXPECT_EQ(mailbox::perft(mailbox::Board("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"), 3),
            9467u);
}

TEST(Chess960Perft, EngineAndMailboxAgreeWithTheRecordedCounts) {
  const std::vector<PerftCase> cases = read_perft_cases("tests/core/data/perft960.epd");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_GE(cases.size(), 6u);
  for (const PerftCase& c : cases) {
    Position pos(c.fen, 0);
    for (auto [depth, expected] : c.counts) {
      EXPECT_EQ(mailbox::perft(mailbox::Board(c.fen), depth), expected) << c.fen << " depth " << depth;
      EXPECT_EQ(perft_count(pos, depth), expected) << c.fen << " depth " << depth;
    }
  }
}

std::vector<std::string> engine_moves(const Position& pos) {
  std::vector<std::string> result;
  MoveStack moves[MaxMovesPerPosition];
  for (MoveStack *cur = moves, *last = generate_moves(pos, moves); cur != last; cur++)
    result.push_back(move_to_string(cur->move));
  // The generators find moves in different orders; sorting leaves only the content to differ.
  std::sort(result.begin(), result.end());
  return result;
}

std::vector<std::string> mailbox_moves(const mailbox::Board& board) {
  std::vector<std::string> result;
  for (const mailbox::Move& m : board.legal_moves())
    result.push_back(mailbox::Board::text(m));
  std::sort(result.begin(), result.end());
  return result;
}

// Along random games, the engine's legal moves (as Chess960 text) are the mailbox's.
TEST_F(Chess960Text, LegalMoveListsMatchTheMailboxInRandomGames) {
  std::vector<PerftCase> cases = read_perft_cases("tests/core/data/perft960.epd");
  for (const PerftCase& c : read_perft_cases("tests/core/data/perft.epd"))
    cases.push_back(c);
  unsigned seed = 12345;
  for (const PerftCase& c : cases)
    for (int game = 0; game < 6; game++) {
      Position pos(c.fen, 0);
      mailbox::Board board(c.fen);
      // Sized up front: the position links back to earlier records, so they must not move during
      // the game.
      std::vector<StateInfo> states(80);
      for (int ply = 0; ply < 80; ply++) {
        const std::vector<std::string> moves = engine_moves(pos);
        ASSERT_EQ(moves, mailbox_moves(board)) << c.fen << " game " << game << " ply " << ply;
        if (moves.empty())
          break;
        // The fixed start makes a failure repeatable, and seed runs on across games so that they
        // can take different paths. The low bits of such a generator cycle quickly, so the choice
        // uses the bits from 16 up.
        seed = seed * 1103515245u + 12345u;
        const std::string text = moves[(seed >> 16) % moves.size()];
        pos.do_move(move_from_string(pos, text), states[ply]);
        for (const mailbox::Move& m : board.legal_moves())
          if (mailbox::Board::text(m) == text) {
            board.make(m);
            break;
          }
      }
    }
}

}  // namespace
