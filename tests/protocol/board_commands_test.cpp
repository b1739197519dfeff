/*
 * Checks the commands that list moves and translate them between coordinate and algebraic text.
 * The tests send "position" to set the board, then compare the next command's whole reply,
 * trailing newline included. Each run uses a new UCI_Command, so the position is kept outside that
 * object and carries over from one call to the next; a table row therefore sets its own position
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"

namespace {

class BoardCommands : public ::testing::Test {
protected:
  void SetUp() override {
    // Runs before each test in the process, so it has to bear repeated calls.
    Application::initialize();
    run("ucinewgame");
  }
  std::string run(const std::string& line) { return UCI_Command().Execute(line); }
};

// The moves come in alphabetical order with one space between them, and a square without moves
// gives a bare newline, not an error. Only a word that is no square, such as e9 or e2e4, is
// reported as invalid.
TEST_F(BoardCommands, LegalMovesOfThePositionOrOfOneSquare) {
  const struct {
    const char* position;
    const char* command;
    const char* reply;
  } cases[] = {
      {"position startpos", "legalmoves e2", "e2e3 e2e4\n"},
      {"position startpos", "legalmoves g1", "g1f3 g1h3\n"},
      {"position startpos", "legalmoves e4", "\n"},   // empty square
      {"position startpos", "legalmoves e7", "\n"},   // the other side's piece
      {"position startpos", "legalmoves e9", "Invalid square: e9\n"},
      {"position startpos", "legalmoves e2e4", "Invalid square: e2e4\n"},
      {"position fen 7k/8/8/8/8/8/8/K5R1 w - -", "legalmoves",
       "a1a2 a1b1 a1b2 g1b1 g1c1 g1d1 g1e1 g1f1 g1g2 g1g3 g1g4 g1g5 g1g6 g1g7 g1g8 g1h1\n"},
      {"position fen r3k3/1P6/8/8/8/8/8/4K3 w - -", "legalmoves b7",
       "b7a8b b7a8n b7a8q b7a8r b7b8b b7b8n b7b8q b7b8r\n"},
      {"position fen r3k2r/8/8/8/8/8/8/4K3 b kq -", "legalmoves e8", "e8c8 e8d7 e8d8 e8e7 e8f7 e8f8 e8g8\n"},
      {"position startpos moves f2f3 e7e5 g2g4 d8h4", "legalmoves", "\n"},  // mate
      {"position fen 4k3/8/8/8/8/8/4r3/4K3 w - -", "legalmoves e1", "e1d1 e1e2 e1f1\n"},  // the rook covers d2 and f2
  };
  for (const auto& c : cases) {
    run(c.position);
    EXPECT_EQ(run(c.command), c.reply) << c.position << " / " << c.command;
  }
}

// A piece gets just enough of its origin to be told apart. Knights on b1 and f3 both reach d2, so
// the file settles it: Nbd2. Rooks on a1 and a5 share the file, so the rank does: R1a3. The queen
// on c3 shares its file with c1 and its rank with e3, so it needs both: Qc3d2. Move numbers in
// "pgn" follow the FEN's last count, 12 giving "12..." for Black and then "13.", or start at 1
// without it.
TEST_F(BoardCommands, SanWritesShortAlgebraicText) {
  const struct {
    const char* position;
    const char* command;
    const char* reply;
  } cases[] = {
      {"position startpos", "san e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1g1", "e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 dxc6 O-O\n"},
      {"position startpos", "san f2f3 e7e5 g2g4 d8h4", "f3 e5 g4 Qh4#\n"},
      {"position startpos", "san e2e4 f7f6 d1h5", "e4 f6 Qh5+\n"},
      {"position startpos", "san", "\n"},
      {"position startpos", "san startpos ", "\n"},
      {"position startpos", "san e2e4  e7e5 ", "e4 e5\n"},
      {"position fen rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6", "san e5f6", "exf6\n"},
      {"position fen 4k3/8/8/8/8/5N2/8/1N2K3 w - -", "san b1d2", "Nbd2\n"},
      {"position fen 4k3/8/8/R7/8/8/8/R3K3 w - -", "san a1a3", "R1a3\n"},
      {"position fen k7/8/8/8/8/2Q1Q3/8/2Q1K3 w - -", "san c3d2", "Qc3d2\n"},
      {"position fen r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "san e8c8 e1g1", "O-O-O O-O\n"},
      {"position fen r3k3/1P6/8/8/8/8/8/4K3 w - -", "san b7a8q", "bxa8=Q+\n"},
      {"position fen r3k3/1P6/8/8/8/8/8/4K3 w - -", "san b7b8n", "b8=N\n"},
      {"position startpos moves e2e4", "san startpos d2d4", "d4\n"},
      {"position startpos moves e2e4", "san e7e5", "e5\n"},
      // And back, as a PGN file holds the moves.
      {"position startpos moves e2e4", "fromsan startpos e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 dxc6 O-O",
       "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1g1\n"},
      {"position fen r3k3/1P6/8/8/8/8/8/4K3 w - -", "fromsan bxa8=Q+", "b7a8q\n"},
      {"position startpos", "fromsan e4 e4", "e4: illegal move\n"},
      {"position startpos", "fromsan Nf3?! Nf6!!", "g1f3 g8f6\n"},
      // From a FEN, with or without its two counts; one that is no position is refused.
      {"position startpos", "san fen 4k3/8/8/8/1b6/2N5/8/4K3 b - - 0 12 b4c3 e1d1", "Bxc3+ Kd1\n"},
      {"position startpos", "fromsan fen 4k3/8/8/8/1b6/2N5/8/4K3 b - - Bxc3+ Kd1", "b4c3 e1d1\n"},
      {"position startpos", "san fen 4k3/8/8", "fen: illegal position\n"},
      {"position startpos", "pgn fen 4k3/8/8/8/1b6/2N5/8/4K3 b - - 0 12 b4c3 e1d1", "pgn 12... Bxc3+ 13. Kd1\n"},
      {"position startpos", "pgn fen 4k3/8/8/8/1b6/2N5/8/4K3 w - - 3 40 e1d1", "pgn 40. Kd1\n"},
      {"position startpos", "pgn fen 4k3/8/8/8/1b6/2N5/8/4K3 b - - b4c3", "pgn 1... Bxc3+\n"},
      {"position startpos", "pgn fen 4k3/8/8/8/1b6/2N5/8/4K3 b - - 0 12 e1d1", "e1d1: illegal move\n"},
  };
  for (const auto& c : cases) {
    // Needed even for rows that name "startpos" or "fen" themselves: their kept position differs
    // on purpose, to show that the named one is used.
    run(c.position);
    EXPECT_EQ(run(c.command), c.reply) << c.position << " / " << c.command;
  }
}

// The first illegal word replaces the whole reply: "e5" is not written before the error. After
// e2e4 e7e5 it is White's turn, so e5e4 fails, and the words after it are not reported.
TEST_F(BoardCommands, SanRefusesAnIllegalWordAndKeepsThePosition) {
  run("position startpos moves e2e4");
  const std::string before = run("d");
  EXPECT_EQ(run("san e7e5 e5e4 g1f3"), "e5e4: illegal move\n");
  EXPECT_EQ(run("san e2e4"), "e2e4: illegal move\n");
  // Succeeds only if the failed calls left Black to move after e2e4.
  EXPECT_EQ(run("san e7e5 g1f3"), "e5 Nf3\n");
  EXPECT_EQ(run("d"), before);
}

}  // namespace
