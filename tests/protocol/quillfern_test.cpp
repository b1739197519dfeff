/*
 * Runs the engine program once per dialogue and judges it from outside, by its exit status and the
 * lines it printed. The output is split into lines, and order is proved by comparing the indexes
 * at which the replies are found, where an index equal to the number of lines counts as not found.
 * The dialogues cover plain command order, the end of input, and commands that arrive while a
 * search is running.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/protocol/engine_process.h"

namespace {

TEST(Quillfern, AnswersAUciDialogueInOrder) {
  // The first line ends in "\r\n" and must still be understood. "position moves e1e3" names no
  // start, and its move is refused by name.
  const Session s = run_engine(
      "uci\r\n"
      "isready\n"
      "ucinewgame\n"
      "position startpos moves e2e4 e7e5\n"
      "d\n"
      "position moves e1e3\n"
      "quit\n"
      "isready\n");
  ASSERT_TRUE(WIFEXITED(s.status));
  EXPECT_EQ(WEXITSTATUS(s.status), 0);

  const std::vector<std::string> lines = lines_of(s.output);
  const std::size_t id = index_of(lines, "id name Quillfern " VARNOK_VERSION);
  const std::size_t uciok = index_of(lines, "uciok");
  const std::size_t readyok = index_of(lines, "readyok");
  const std::size_t fen = index_of(lines, "Fen is: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -");
  const std::size_t illegal = index_of(lines, "info string e1e3: illegal move");
  EXPECT_EQ(id, 0u);
  EXPECT_LT(id, uciok);
  EXPECT_LT(uciok, readyok);
  EXPECT_LT(readyok, fen);
  EXPECT_LT(fen, illegal);
  // Each index above is below the next, so this last bound proves that all the replies were found.
  EXPECT_LT(illegal, lines.size());
  // Nothing is answered after "quit".
  EXPECT_EQ(lines.back(), "info string e1e3: illegal move");
}

// Searching, counting or evaluating before any position was set works on the initial one.
TEST(Quillfern, CommandsBeforeAnyPositionUseTheInitialOne) {
  // The end of input ends a running search, so the searches in the input are passed to run_engine
  // here: the one to depth 3 has to reach its "bestmove". "Nodes 400" is the answer to "perft 2",
  // 20 first moves with 20 replies each.
  const std::string input = "perft 0\nperft 2\neval\ngo depth 3\nd\n";
  const Session s = run_engine(input, nullptr, searches_in(input));
  ASSERT_TRUE(WIFEXITED(s.status));
  EXPECT_EQ(WEXITSTATUS(s.status), 0);
  const std::vector<std::string> lines = lines_of(s.output);
  EXPECT_LT(index_of(lines, "Nodes 400"), lines.size()) << s.output;
  EXPECT_LT(index_of(lines, "bestmove "), lines.size()) << s.output;
  EXPECT_LT(index_of(lines, "Fen is: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"), lines.size());
}

TEST(Quillfern, EndsAtEndOfInput) {
  // The only line has no newline at its end and must still be answered.
  const Session s = run_engine("isready");
  ASSERT_TRUE(WIFEXITED(s.status));
  EXPECT_EQ(WEXITSTATUS(s.status), 0);
  EXPECT_EQ(s.output, "readyok\n");
}

// Lines that arrive during a search reach it: it stops, turns a ponder search into a
// normal one, or ends the program.
TEST(Quillfern, InputReachesARunningSearch) {
  const struct {
    const char* name;
    const char* input;
    bool answersBestmove;
    bool answersLaterCommands;
  } cases[] = {
      {"stop ends an infinite search", "position startpos\ngo infinite\nstop\nisready\n", true, true},
      {"ponderhit makes a ponder search a timed one",
       "position startpos moves e2e4\ngo ponder wtime 2000 btime 2000\nponderhit\nisready\n", true, true},
      {"stop ends a ponder search", "position startpos\ngo ponder wtime 100000 btime 100000\nstop\nisready\n",
       true, true},
      {"quit ends the program during a search", "position startpos\ngo infinite\nquit\nisready\n", false, false},
      {"end of input ends the program during a search", "position startpos\ngo infinite\n", false, false},
      {"end of input ends a search with a depth", "position startpos\ngo depth 40\n", false, false},
      {"end of input ends a search on a clock", "position startpos\ngo wtime 600000 btime 600000\n", false, false},
  };
  for (const auto& c : cases) {
    // The book is switched off because a book move would answer at once and leave no running
    // search for the input to reach.
    const Session s = run_engine(std::string("setoption name OwnBook value false\n") + c.input);
    ASSERT_TRUE(WIFEXITED(s.status)) << c.name;
    EXPECT_EQ(WEXITSTATUS(s.status), 0) << c.name;
    const std::vector<std::string> lines = lines_of(s.output);
    // Only a required "bestmove" is counted. Where the program ends during the search, the test
    // accepts output with or without one.
    if (c.answersBestmove) {
      EXPECT_EQ(count_prefixed(lines, "bestmove "), 1u) << c.name << "\n" << s.output;
    }
    EXPECT_EQ(count_prefixed(lines, "readyok"), c.answersLaterCommands ? 1u : 0u) << c.name;
  }
}

// A command sent while a search runs is kept for after it, in its place.
TEST(Quillfern, CommandsDuringASearchKeepTheirPlace) {
  // "isready" is the exception to the waiting: it is answered while the 300 ms search runs, so
  // "readyok" comes before "bestmove". The new position and "d" take effect afterwards, and the
  // board printed last shows the pawn on e4.
  const std::string input =
      "setoption name OwnBook value false\n"
      "position startpos\n"
      "go movetime 300\n"
      "isready\n"
      "position startpos moves e2e4\n"
      "d\n";
  const Session s = run_engine(input, nullptr, searches_in(input));
  const std::vector<std::string> lines = lines_of(s.output);
  const std::size_t readyok = index_of(lines, "readyok");
  const std::size_t bestmove = index_of(lines, "bestmove ");
  const std::size_t fen = index_of(lines, "Fen is: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -");
  EXPECT_LT(readyok, bestmove) << s.output;
  EXPECT_LT(bestmove, fen) << s.output;
  EXPECT_LT(fen, lines.size()) << s.output;
}

}  // namespace
