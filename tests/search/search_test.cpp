/*
 * Drives the engine through its UCI text interface and checks the replies: repeatability, limits,
 * time planning, the opening book, several lines and input that arrives during a search. A command
 * goes in through run, the reply comes back as one string, and small helpers cut out the move or a
 * number. Options, the root position and Control are global and outlive a test, so a test that
 * changes an option puts it back. The last test counts the leaves of the move tree instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>

#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/protocol/go_command.h"
#include "engine/protocol/interpreter.h"
#include "engine/protocol/uci_command.h"
#include "engine/search/book.h"
#include "engine/search/perft.h"
#include "engine/search/search_caller.h"
#include "engine/search/search_control.h"
#include "engine/search/search_thread.h"

namespace {

const char* const Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
const char* const Middlegame = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";

class Search : public ::testing::Test {
protected:
  // Empties the hash table so that entries from an earlier test do not shape the next search;
  // options are not restored here.
  void SetUp() override {
    Application::initialize();
    run("ucinewgame");
    run("setoption name Clear Hash");
  }

  static std::string run(const std::string& line) { return UCI_Command().Execute(line); }

  static std::string set_fen(const std::string& fen) { return run("position fen " + fen); }

  // The text after "bestmove " up to the end of its line, empty without one.
  static std::string bestmove_line(const std::string& reply) {
    const std::size_t at = reply.find("bestmove ");
    if (at == std::string::npos)
      return "";
    const std::size_t start = at + 9;
    // Without a newline find gives npos, and npos minus start is still at least the remaining
    // length, so substr takes the rest of the text.
    return reply.substr(start, reply.find('\n', start) - start);
  }

  static std::string bestmove(const std::string& reply) {
    const std::string line = bestmove_line(reply);
    return line.substr(0, line.find(' '));
  }

  // The word after the last occurrence of key.
  static std::string last_word_after(const std::string& reply, const std::string& key) {
    const std::size_t at = reply.rfind(key);
    if (at == std::string::npos)
      return "";
    const std::size_t start = at + key.size();
    return reply.substr(start, reply.find_first_of(" \n", start) - start);
  }

  static bool contains(const std::string& reply, const std::string& text) {
    return reply.find(text) != std::string::npos;
  }
};

TEST_F(Search, DepthSearchIsDeterministic) {
  for (const char* fen : {StartPosition, Kiwipete, Middlegame}) {
    std::string replies[2];
    for (std::string& reply : replies) {
      // The root moves are scored before the search clears its history, so both tables
      // must start empty for a repeat.
      run("setoption name Clear Hash");
      main_thread().H.clear();
      set_fen(fen);
      reply = run("go depth 7");
    }
    EXPECT_FALSE(bestmove(replies[0]).empty()) << fen;
    EXPECT_EQ(bestmove_line(replies[0]), bestmove_line(replies[1])) << fen;
    EXPECT_EQ(last_word_after(replies[0], "info nodes "), last_word_after(replies[1], "info nodes ")) << fen;
  }
}

TEST_F(Search, ReplyOfADepthSearch) {
  const std::string reply = run("go depth 3");
  // The quick scores of the root list are reported as iteration 1.
  EXPECT_EQ(reply.rfind("info depth 1\ninfo depth 1 score cp ", 0), 0u) << reply;
  EXPECT_TRUE(contains(reply, "\ninfo depth 2\n")) << reply;
  EXPECT_TRUE(contains(reply, "\ninfo depth 3\n")) << reply;
  EXPECT_FALSE(contains(reply, "info depth 4")) << reply;
  EXPECT_TRUE(contains(reply, "\ninfo depth 3 score ")) << reply;
  EXPECT_TRUE(contains(reply, "\ninfo nodes ")) << reply;
  EXPECT_TRUE(contains(reply, " hashfull ")) << reply;
  // The reply ends with the move and the expected answer.
  const std::string line = bestmove_line(reply);
  // Only the length is compared, 16 characters for two plain moves, so the test does not depend on
  // which moves are chosen.
  EXPECT_EQ(line.size(), std::string("e2e4 ponder e7e5").size()) << line;
  // The 10 covers the nine characters of "bestmove " and the closing newline.
  EXPECT_EQ(reply.substr(reply.size() - line.size() - 10), "bestmove " + line + "\n");
}

TEST_F(Search, DepthWordsAndStrayWords) {
  // Depth 1 searches like depth 2; unknown words are skipped.
  std::string reply = run("go depth 1");
  EXPECT_TRUE(contains(reply, "info depth 2\n"));
  EXPECT_FALSE(contains(reply, "info depth 3"));
  reply = run("go banana depth 3");
  EXPECT_TRUE(contains(reply, "info depth 3\n"));
  EXPECT_FALSE(contains(reply, "info depth 4"));
  EXPECT_FALSE(bestmove(reply).empty());
}

TEST_F(Search, NoLegalMoveMeansNoReply) {
  const char* const noMoves[] = {
      "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",  // mated
      "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",                                 // stalemate
  };
  for (const char* fen : noMoves) {
    set_fen(fen);
    EXPECT_EQ(run("go depth 3"), "") << fen;
    EXPECT_EQ(run("go"), "") << fen;
  }
  // Search moves of which none is legal leave nothing to search either.
  run("position startpos");
  EXPECT_EQ(run("go depth 3 searchmoves e2e5"), "");
}

TEST_F(Search, SearchMovesRestrictTheRootMoves) {
  EXPECT_EQ(bestmove(run("go depth 4 searchmoves a2a3")), "a2a3");
  const std::string two = bestmove(run("go depth 4 searchmoves h2h3 g2g4"));
  EXPECT_TRUE(two == "h2h3" || two == "g2g4") << two;
  // A word that is no move ends the list.
  EXPECT_EQ(bestmove(run("go depth 4 searchmoves h2h3 zz e2e4")), "h2h3");
  // A list that ends before its first entry means all moves.
  EXPECT_FALSE(bestmove(run("go depth 2 searchmoves zz")).empty());
}

// The book is off so that the clock-limited commands must reach the search. Negative, missing or
// cut-off limits still have to end with a move.
TEST_F(Search, OddLimitsStillAnswer) {
  run("setoption name OwnBook value false");
  for (const char* line : {"go depth -5", "go nodes -5", "go movetime -1", "go wtime 1000 movestogo -3",
                           "go wtime -1000 btime -1000", "go wtime", "go depth", "go searchmoves", "go depth 2 depth"})
    EXPECT_FALSE(bestmove(run(line)).empty()) << line;
  run("setoption name OwnBook value true");
}

// The rook covers the b-file and the white king guards b7 and b8, which leaves a7 as the only
// square.
TEST_F(Search, SingleLegalMoveIsPlayed) {
  set_fen("k7/2K5/8/8/8/8/8/1R6 b - - 0 1");
  EXPECT_EQ(bestmove(run("go depth 5")), "a8a7");
}

TEST_F(Search, TimeAndNodeLimitsAnswer) {
  set_fen(Middlegame);
  EXPECT_FALSE(bestmove(run("go movetime 500")).empty());
  EXPECT_FALSE(bestmove(run("go nodes 20000")).empty());
  EXPECT_FALSE(bestmove(run("go wtime 3000 btime 3000 winc 100 binc 100")).empty());
  EXPECT_FALSE(bestmove(run("go wtime 1000 btime 1000 movestogo 1")).empty());
}

// The other side gets 90000, so reading the wrong clock would show. White's 600 plans to 20, and a
// quarter more with Ponder on makes 25. With Black to move, movestogo 1 plans 300, half of the 600
// left, and allows at most 450, three quarters of it.
TEST_F(Search, ClockWordsSetTheTimeOfTheSideToMove) {
  run("setoption name OwnBook value false");
  set_fen(Middlegame);
  // The option "Ponder" (on by default) stretches the planned time by a quarter.
  EXPECT_FALSE(bestmove(run("go wtime 600 btime 90000")).empty());
  // Control keeps the values of the last search, so they can be read after the command returns.
  EXPECT_EQ(Control.MaxSearchTime, 25);
  EXPECT_EQ(Control.AbsoluteMaxSearchTime, 75);
  EXPECT_EQ(Control.NodesBetweenPolls, 1000);
  run("setoption name Ponder value false");
  run("go wtime 600 btime 90000");
  EXPECT_EQ(Control.MaxSearchTime, 20);
  run("position fen 8/8/8/4k3/8/8/8/R3K3 b - - 0 1");
  run("go wtime 90000 btime 600 movestogo 1");
  EXPECT_EQ(Control.MaxSearchTime, 300);
  EXPECT_EQ(Control.AbsoluteMaxSearchTime, 450);
  // A depth limit switches the time manager off: nothing is planned.
  run("go wtime 600 btime 600 depth 2");
  EXPECT_FALSE(Control.UseTimeManagement);
  EXPECT_EQ(Control.MaxSearchTime, 0);
  run("setoption name Ponder value true");
  run("setoption name OwnBook value true");
}

TEST_F(Search, PlainGoWithoutBookSearches) {
  run("setoption name OwnBook value false");
  set_fen(Middlegame);
  const std::string reply = run("go");
  run("setoption name OwnBook value true");
  EXPECT_TRUE(contains(reply, "info depth 2\n")) << reply;
  EXPECT_FALSE(bestmove(reply).empty()) << reply;
}

TEST_F(Search, BookMoveAnswersAPlainGo) {
  // A one-entry Polyglot book: the start position, e2e4, weight 1.
  const std::string bookFile = ::testing::TempDir() + "search_test_book.bin";
  const Position start(StartPosition, 0);
  const uint64_t key = Book::book_key(start);
  // The start square sits above the six bits of the target square: 12 * 64 + 28 = 796, stored
  // below as the bytes 3 and 28.
  const unsigned move = unsigned(SquareE2) << 6 | unsigned(SquareE4);
  unsigned char entry[16] = {};
  // Multi-byte fields go in high byte first, whatever the byte order of the machine. Bytes not set
  // here stay zero from the initialiser.
  for (int i = 0; i < 8; ++i)
    entry[i] = (unsigned char)(key >> (56 - 8 * i));
  entry[8] = (unsigned char)(move >> 8);
  entry[9] = (unsigned char)move;
  entry[11] = 1;
  FILE* file = std::fopen(bookFile.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(entry, 1, sizeof entry, file);
  std::fclose(file);

  // The option changes only after the ASSERT above, which would leave the test early. Both replies
  // are collected first, then the option is pointed elsewhere and the file removed before the
  // replies are checked.
  run("setoption name Book File value " + bookFile);
  run("position startpos");
  const std::string plain = run("go");
  const std::string limited = run("go depth 2");
  run("setoption name Book File value res/book/performance.bin");
  std::remove(bookFile.c_str());

  // Only a search under time management asks the book; the book move comes alone.
  EXPECT_EQ(plain, "bestmove e2e4\n");
  EXPECT_TRUE(contains(limited, "info depth 2\n")) << limited;
}

TEST_F(Search, MultiPVReportsEachLine) {
  run("setoption name MultiPV value 3");
  const std::string reply = run("go depth 4");
  run("setoption name MultiPV value 1");
  for (const char* line : {"info multipv 1 score ", "info multipv 2 score ", "info multipv 3 score "})
    EXPECT_TRUE(contains(reply, line)) << line;
  EXPECT_FALSE(contains(reply, "info multipv 4"));
  EXPECT_FALSE(bestmove(reply).empty());
}

TEST_F(Search, InfiniteAndPonderEndWithoutInput) {
  // Without an input source there is nothing to wait for: the search ends at its depth.
  std::string reply = run("go infinite depth 3");
  EXPECT_FALSE(bestmove(reply).empty());
  EXPECT_FALSE(contains(reply, "info nodes "));
  reply = run("go ponder depth 3");
  EXPECT_FALSE(bestmove(reply).empty());
}

// Lines that a GUI sends while the engine thinks.
class ScriptedInput : public InputSource {
public:
  explicit ScriptedInput(std::deque<std::string> script) : lines(std::move(script)) {}
  // Reports a line even when the script has run out, so that a reader goes on to next_line, whose
  // false then means end of input.
  bool line_pending() override { return true; }
  bool next_line(std::string& line) override {
    if (lines.empty())
      return false;
    line = lines.front();
    lines.pop_front();
    return true;
  }
  // Puts the line back at the front, so the next read returns it and the order is kept.
  void unread_line(const std::string& line) override { lines.push_front(line); }

private:
  std::deque<std::string> lines;
};

class SearchWithInput : public Search {
protected:
  // The sources are local variables of the test bodies, so the global pointer must be cleared
  // before a later test searches.
  void TearDown() override { set_input_source(nullptr); }

  // Calls go directly because its result is needed: true if the program carries on, false after
  // "quit" or the end of input. The output collected in uip replaces whatever reply held before.
  static bool go_line(const std::string& arguments, std::string& reply) {
    UCI_Command uip;
    uip.input = arguments;
    const bool result = go(uip, RootPosition);
    reply = uip.output;
    return result;
  }
};

// The isready has to be answered while the search runs on; the stop after it ends the search, and
// a move is still reported.
TEST_F(SearchWithInput, StopEndsAnInfiniteSearch) {
  ScriptedInput input({"isready", "stop"});
  set_input_source(&input);
  set_fen(Middlegame);
  std::string reply;
  EXPECT_TRUE(go_line("infinite", reply));
  EXPECT_TRUE(contains(reply, "readyok\n")) << reply;
  EXPECT_FALSE(bestmove(reply).empty()) << reply;
}

TEST_F(SearchWithInput, PonderhitEndsAFinishedPonderSearch) {
  ScriptedInput input({"ponderhit"});
  set_input_source(&input);
  std::string reply;
  EXPECT_TRUE(go_line("ponder depth 3", reply));
  EXPECT_FALSE(bestmove(reply).empty()) << reply;
}

// On quit the result is false but a move is still given, so the caller gets the answer as well as
// the signal to leave.
TEST_F(SearchWithInput, QuitEndsTheSearchAndIsReported) {
  ScriptedInput input({"quit"});
  set_input_source(&input);
  set_fen(Middlegame);
  std::string reply;
  EXPECT_FALSE(go_line("infinite", reply));
  EXPECT_FALSE(bestmove(reply).empty()) << reply;
  // End of input counts as "quit" too.
  ScriptedInput empty({});
  set_input_source(&empty);
  EXPECT_FALSE(go_line("infinite", reply));
}

// The counts are exact, so a single missing or extra move shows up. From the start, 20 moves with
// 20 replies each give 400; at three plies 8902 exceeds 20 * 400 because the first moves open up
// new ones.
TEST(Perft, CountsLeavesOfTheLegalMoveTree) {
  Application::initialize();
  const struct {
    const char* fen;
    int plies;
    int leaves;
  } cases[] = {
      {StartPosition, 1, 20}, {StartPosition, 2, 400}, {StartPosition, 3, 8902},
      {Kiwipete, 1, 48},      {Kiwipete, 2, 2039},     {Kiwipete, 3, 97862},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
  };
  for (const auto& c : cases) {
    Position pos(c.fen, 0);
    QuietSearchCaller quiet;
    EXPECT_EQ(perft(pos, Depth(c.plies * DepthPerPly), quiet), c.leaves) << c.fen << " " << c.plies;
  }
}

}  // namespace
