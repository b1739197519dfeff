/*
 * Checks how the engine reads its text commands, above all "position", and that bad input leaves
 * it usable. The tests send lines through new UCI_Command objects and look either at the reply or
 * at the FEN that "d" prints afterwards. A silent "position" means success, so its effect has to
 * be read back that way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/platform.h"
#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"

namespace {

class Interpreter : public ::testing::Test {
protected:
  void SetUp() override {
    Application::initialize();
    run("ucinewgame");
  }
  std::string run(const std::string& line) { return UCI_Command().Execute(line); }

  // Returns the rest of the line after the eight characters of "Fen is: ". Without that label it
  // returns "", so a comparison fails instead of substr throwing.
  std::string fen() {
    const std::string diagram = run("d");
    const std::size_t at = diagram.find("Fen is: ");
    if (at == std::string::npos)
      return "";
    const std::size_t start = at + 8;
    return diagram.substr(start, diagram.find('\n', start) - start);
  }
};

// Without "startpos" or "fen" the moves go on from the kept position, so g1f3 is played after
// e7e5. The printed FEN ends with the en passant field and has no move counts.
TEST_F(Interpreter, PositionPlaysMovesOnTheKeptPosition) {
  EXPECT_EQ(run("position startpos moves e2e4 e7e5"), "");
  EXPECT_EQ(fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -");
  EXPECT_EQ(run("position moves g1f3"), "");
  EXPECT_EQ(fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -");
}

// Unlike "san", which gives up at the first bad word, "position" reports it and goes on: in e2e4
// e2e4 e7e5 only the repeat is refused, and Black's reply is still played. A trailing space makes
// one more, empty word, which is reported as ": illegal move".
TEST_F(Interpreter, IllegalWordsAreReportedAndSkipped) {
  EXPECT_EQ(run("position moves e2e5"), "e2e5: illegal move\n");
  EXPECT_EQ(fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");

  EXPECT_EQ(run("position moves e2e4 e2e4 e7e5"), "e2e4: illegal move\n");
  EXPECT_EQ(fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -");

  // Words that name no square, or squares off the board, are just illegal.
  EXPECT_EQ(run("position moves z9z9 e2 a1a1a1a1 i2i4 0000 "),
            "z9z9: illegal move\ne2: illegal move\na1a1a1a1: illegal move\ni2i4: illegal move\n"
            "0000: illegal move\n: illegal move\n");
}

// Bare kings are reported as a draw only once a move has been played, not when the FEN sets them
// up. The last row is stalemate and gets no status here; "outcome" is the command that names it. A
// third return isn't needed either: the knights' first return already reads "draw".
TEST_F(Interpreter, StatusLineNamesMateCheckOrDraw) {
  const struct {
    const char* line;
    const char* reply;
  } cases[] = {
      {"position startpos moves f2f3 e7e5 g2g4 d8h4", "mate\n"},
      {"position startpos moves e2e4 f7f6 d1h5", "check\n"},
      {"position startpos moves g1f3 g8f6 f3g1 f6g8", "draw\n"},
      {"position startpos", ""},
      {"position fen 4k3/8/8/8/8/8/8/4K3 w - -", ""},
      {"position fen 4k3/8/8/8/8/8/8/4K3 w - - moves e1e2", "draw\n"},
      {"position fen 7k/8/6QK/8/8/8/8/8 w - - moves g6g7", "mate\n"},
      {"position fen 7k/8/6K1/8/8/8/8/5Q2 w - - moves f1f7", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(run(c.line), c.reply) << c.line;
}

TEST_F(Interpreter, DiagramShowsBoardFenAndKey) {
  run("position startpos moves e2e4 e7e5");
  const std::string diagram = run("d");
  EXPECT_EQ(diagram.substr(0, 1), "\n");
  // Black's pieces are set between equals signs, White's between spaces.
  EXPECT_NE(diagram.find("|=R=|=N=|=B=|=Q=|=K=|=B=|=N=|=R=|\n"), std::string::npos);
  EXPECT_NE(diagram.find("|   | . |   | . |=P=| . |   | . |\n"), std::string::npos);
  EXPECT_NE(diagram.find("| R | N | B | Q | K | B | N | R |\n"), std::string::npos);
  EXPECT_NE(diagram.find("Fen is: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -\n"),
            std::string::npos);
  EXPECT_NE(diagram.find("Key is: "), std::string::npos);
}

// The starting array is its own mirror image, so swapping the sides changes nothing in the FEN but
// the side to move. That alone must change the key.
TEST_F(Interpreter, FlipAndKeyCommands) {
  const std::string before = run("key");
  EXPECT_EQ(before.substr(0, 5), "key: ");
  EXPECT_NE(before.find("\nmaterial key: "), std::string::npos);
  EXPECT_NE(before.find("\npawn key: "), std::string::npos);
  EXPECT_EQ(run("flip"), "");
  EXPECT_EQ(fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -");
  EXPECT_NE(run("key"), before);
}

// Commands are case-sensitive, and only the first word of an unknown line is quoted. "quit" writes
// nothing; it shows in Run, which returns false to end the command loop and true for other lines.
TEST_F(Interpreter, UnknownAndEmptyLines) {
  EXPECT_EQ(run(""), "Unknown command: \n");
  EXPECT_EQ(run("hello world"), "Unknown command: hello\n");
  EXPECT_EQ(run("ISREADY"), "Unknown command: ISREADY\n");
  EXPECT_EQ(run("quit"), "");
  EXPECT_TRUE(UCI_Command().Run("isready"));
  EXPECT_FALSE(UCI_Command().Run("quit"));
}

// A refused FEN takes its moves down with it. The added e7e5 would be legal in the kept position,
// where Black is to move, so an unchanged FEN shows both that the old position stayed and that the
// moves were not tried on it. The reply quotes the FEN without the "moves" part.
TEST_F(Interpreter, UnplayableFenIsRefusedAndKeepsThePosition) {
  run("position startpos moves e2e4");
  const std::string before = fen();
  const char* const refused[] = {
      "4k3/8/8/8/8/8/8/8 w - -",           // no white king
      "4k3/8/8/8/8/8/8/3KK3 w - -",        // two white kings
      "7k/8/5Q1K/8/8/8/8/8 w - -",         // the side not to move is in check
      "P3k3/8/8/8/8/8/8/4K3 w - -",        // pawn on the last rank
      "4k3/8/8/8/8/8/8/4K3 x - -",         // no side to move
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRRRRRRRRRRR w KQkq -",
  };
  for (const char* text : refused) {
    const std::string line = std::string("position fen ") + text + " moves e7e5";
    EXPECT_EQ(run(line), std::string("Illegal FEN: ") + text + "\n") << text;
    EXPECT_EQ(fen(), before) << text;
  }
}

// The replies are not compared, since the point is to get through without a crash or a hang. Some
// lines are refused and others accepted, such as the one with odd castling letters.
TEST_F(Interpreter, MalformedInputNeverBreaksTheEngine) {
  const char* const lines[] = {
      "position fen",
      "position fen moves",
      "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRRRRRRRRRRR w KQkq -",
      "position fen 99999999999/8/8/8/8/8/8/8 w - -",
      "position fen 8/8/8/8/8/8/8/8/8/8/8/8/k7/K7 w - -",
      "position fen kkkkkkkk/kkkkkkkk/kkkkkkkk/kkkkkkkk/KKKKKKKK/KKKKKKKK/KKKKKKKK/KKKKKKKK w - -",
      "position fen pppppppp/pppppppp/pppppppp/pppppppp/8/8/8/k6K w - -",
      "position fen 4k3/8/8/8/8/8/8/4K3 x - -",
      "position fen 4k3/8/8/8/8/8/8/8 w - -",
      "position fen 8/8/8/8/8/8/8/8 b - -",
      "position fen 4k3/8/8/8/8/8/8/4K3 w ZZZZ z9",
      "position fen 4k3/4Q3/8/8/8/8/8/4K3 w - - moves e7e8",
      "position fen ~~~~ moves e2e4",
      "position fen 1k6/8/8/8/8/8/8/K7 w HAha -",
      "position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1h1",
      "position moves a9a1 h0h8 @@@@ e2e4q e7e8k",
      "setoption name Hash value 99999999999999999999",
      "setoption name MultiPV value -2147483648",
      "perft",
      "perft x",
      "key extra words",
      "d d d",
      "flip flip",
      "eval",
  };
  // Printing, moving, flipping and hashing follow each line, so a damaged position would be used
  // at once. Nothing is reset between lines, and each starts from what the last one left.
  for (const char* line : lines) {
    UCI_Command channel;
    channel.Execute(line);
    channel.Execute("d");
    channel.Execute("position moves e2e4 e7e5");
    channel.Execute("flip");
    channel.Execute("key");
  }
  // One clean start must be enough to bring back the initial position after that whole run.
  run("ucinewgame");
  EXPECT_EQ(fen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
}

// A depth of zero or less must end at once with no nodes, even for a huge negative number. The
// rfind from position 0 only asks whether the reply begins with this text.
TEST_F(Interpreter, PerftBelowOnePlyCountsNothing) {
  for (const char* line : {"perft 0", "perft -5", "perft -2000000000"}) {
    run("position startpos");
    EXPECT_EQ(run(line).rfind("\nNodes 0\n", 0), 0u) << line;
  }
}

// Uses no fixture, as it makes the two calls itself: the second must do no harm.
TEST(Application, StartsOnceAndNamesTheEngine) {
  Application::initialize();
  Application::initialize();
  // The two literals are joined at compile time, so VARNOK_VERSION has to be a quoted string.
  EXPECT_EQ(engine_name(), "Quillfern " VARNOK_VERSION);
  EXPECT_EQ(cpu_count(), 1);
  EXPECT_EQ(Bioskey(), 0);
  std::string line;
  EXPECT_FALSE(read_input_line(line));
}

}  // namespace
