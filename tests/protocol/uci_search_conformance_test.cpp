// The engine program's searches as GUIs and match tools expect them, driven through pipes:
// clock limits, MultiPV, no legal move, searchmoves, exact limits, interruptible perft, the
// info lines, a large table, analysis at full strength and the table's fill. No figure
// here depends on the machine's speed; the times of the large table are only printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "tests/protocol/uci_engine.h"

namespace {

const char* const Middlegame = "r1bqk2r/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R1BQK2R w KQkq - 0 7";
const char* const Checkmated = "7k/6Q1/6K1/8/8/8/8/8 b - - 0 1";
const char* const Stalemated = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";

// A table as large as GUIs offer; a 32-bit program under an emulator gets a quarter of it.
#ifdef QUILLFERN_EMULATOR
constexpr int LargeHashMegabytes = 256;
#else
constexpr int LargeHashMegabytes = 1024;
#endif

TEST(UciSearch, MoveOverheadIsListedAndTinyClocksStillGetAMove) {
  Engine engine;
  engine.send("uci");
  const std::vector<std::string> listing = engine.read_until("uciok");
  EXPECT_NE(std::find(listing.begin(), listing.end(), "option name Move Overhead type spin default 30 min 0 max 5000"),
            listing.end());

  // Increments larger than the clock, and clocks below the overhead.
  for (const char* go : {"go wtime 500 btime 500 winc 1000 binc 1000", "go wtime 50 btime 50 winc 1000 binc 1000",
                         "go wtime 1 btime 1", "go wtime 20 btime 20 movestogo 1"}) {
    const std::vector<std::string> lines = engine.search({std::string("position fen ") + Middlegame, go});
    EXPECT_EQ(bestmove(lines).size(), 4u) << go;
  }
}

TEST(UciSearch, BestMoveIsTheFirstOfSeveralLines) {
  Engine engine;
  const std::vector<std::string> lines = engine.search(
      {"setoption name MultiPV value 3", std::string("position fen ") + Middlegame, "go depth 8"});
  std::string firstLine;
  int lineNumbers = 0;
  for (const std::string& line : lines)
    if (starts_with(line, "info multipv ")) {
      lineNumbers |= 1 << std::atoi(word_after(line, "multipv").c_str());
      if (word_after(line, "multipv") == "1")
        firstLine = word_after(line, "pv");
    }
  EXPECT_EQ(lineNumbers, 2 | 4 | 8);
  EXPECT_EQ(bestmove(lines), firstLine);
}

TEST(UciSearch, NoLegalMoveIsAnsweredWithTheNullMove) {
  const struct {
    const char* fen;
    const char* go;
    const char* then;  // sent once the score line is out; "" for none
    const char* score;
  } cases[] = {
      {Checkmated, "go depth 5", "", "info depth 0 score mate 0"},
      {Stalemated, "go depth 5", "", "info depth 0 score cp 0"},
      {Checkmated, "go wtime 1000 btime 1000 winc 10 binc 10", "", "info depth 0 score mate 0"},
      {Stalemated, "go movetime 100", "", "info depth 0 score cp 0"},
      {Checkmated, "go infinite", "stop", "info depth 0 score mate 0"},
      {Stalemated, "go ponder wtime 1000 btime 1000", "ponderhit", "info depth 0 score cp 0"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "go searchmoves e2e5 zz a1a1 depth 3", "",
       "info depth 0 score cp 0"},
  };
  for (const auto& c : cases) {
    Engine engine;
    engine.send(std::string("position fen ") + c.fen);
    engine.send(c.go);
    EXPECT_EQ(engine.read_until("info depth").back(), c.score) << c.go;
    if (*c.then)
      engine.send(c.then);
    EXPECT_EQ(engine.read_until("bestmove"), std::vector<std::string>{"bestmove 0000"}) << c.go;
  }
}

TEST(UciSearch, SearchMovesEndAtTheNextKeywordAndSkipTheBook) {
  const struct {
    const char* go;
    std::vector<std::string> allowed;
    const char* deepest;  // a line that must be among the search's; "" for any
  } cases[] = {
      {"go searchmoves a2a3 h2h3 depth 6", {"a2a3", "h2h3"}, "info depth 6 "},
      {"go depth 5 searchmoves g1f3", {"g1f3"}, "info depth 5 "},
      {"go searchmoves b1c3 zz movetime 200", {"b1c3"}, ""},
      // Under a clock the book would answer at once; the chosen moves are searched instead.
      {"go searchmoves h2h3 wtime 5000 btime 5000", {"h2h3"}, "info depth 2 "},
  };
  Engine engine;
  for (const auto& c : cases) {
    const std::vector<std::string> lines = engine.search({"ucinewgame", "position startpos", c.go});
    EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), bestmove(lines)), c.allowed.end()) << c.go;
    bool reached = false;
    for (const std::string& line : lines)
      reached |= starts_with(line, c.deepest);
    EXPECT_TRUE(reached) << c.go;
  }
}

TEST(UciSearch, NodeAndDepthLimitsAreExact) {
  Engine engine;
  for (const int nodes : {5000, 20000, 100000}) {
    const std::vector<std::string> lines =
        engine.search({std::string("position fen ") + Middlegame, "go nodes " + std::to_string(nodes)});
    ASSERT_GE(lines.size(), 2u);
    const std::string& summary = lines[lines.size() - 2];
    ASSERT_TRUE(starts_with(summary, "info nodes ")) << summary;
    EXPECT_NEAR(std::atof(word_after(summary, "nodes").c_str()), nodes, nodes / 100.0) << summary;
  }

  const std::vector<std::string> lines = engine.search({"position startpos", "go depth 1"});
  for (const std::string& line : lines) {
    if (starts_with(line, "info depth ")) {
      EXPECT_EQ(word_after(line, "depth"), "1") << line;
    }
  }
  EXPECT_EQ(bestmove(lines).size(), 4u);
}

// A number past the integer range is the largest limit there is, never a wrapped or shrunk one;
// what cannot be a limit at all is refused with a word, and the search runs on the others.
TEST(UciSearch, HugeNumbersAreHugeLimitsAndImpossibleOnesAreRefused) {
  const struct {
    const char* go;
    int depth;          // an iteration the search reaches, before the "stop" when one is sent
    const char* said;   // an "info string" line it writes first; "" for none
    const char* answer; // "" for any move
    bool stop;
  } cases[] = {
      {"go depth 2147483648", 5, "", "", true},
      {"go nodes 99999999999999999999", 5, "", "", true},
      {"go movetime 99999999999999999999 depth 6", 6, "", "", false},
      {"go wtime 99999999999999999999 btime 99999999999999999999", 2, "", "", true},
      // As many moves to go as there can be leave next to no time for this one.
      {"go wtime 600000 btime 600000 movestogo 99999999999999999999", 0, "", "", false},
      {"go mate 99999999999999999999 depth 4", 4, "", "", false},
      {"go mate -3", 0, "info string go mate -3 refused: a mate takes at least one move", "", false},
      {"go mate 0 depth 3", 3, "info string go mate 0 refused: a mate takes at least one move", "", false},
      {"go searchmoves e2e5 zz", 0, "info string No legal move among the search moves", "0000", false},
  };
  Engine engine;
  engine.send("setoption name OwnBook value false");
  for (const auto& c : cases) {
    engine.send(std::string("position fen ") + Middlegame);
    engine.send(c.go);
    std::vector<std::string> lines;
    std::string line;
    while ((lines.empty() || std::atoi(word_after(lines.back(), "depth").c_str()) < c.depth) &&
           engine.process.read_line(line, ReplyTimeoutMs) == UciProcess::Line)
      lines.push_back(line);
    if (*c.said) {
      EXPECT_EQ(lines.front(), c.said) << c.go;
    }
    if (c.stop)
      engine.send("stop");
    const std::vector<std::string> rest = engine.read_until("bestmove");
    const std::string move = bestmove(rest);
    EXPECT_TRUE(*c.answer ? move == c.answer : move.size() == 4) << c.go << ": " << move;
  }
  // A count deeper than the search could go is cut to its horizon, and still ends on "stop".
  engine.send("perft 99999999999999999999");
  engine.send("isready");
  engine.read_until("readyok");
  engine.send("stop");
  EXPECT_TRUE(starts_with(engine.read_until("perft").back(), "perft stopped after "));
}

TEST(UciSearch, PerftEndsOnStopAndOnQuit) {
  Engine engine;
  engine.send("position startpos");
  engine.send("perft 99");
  engine.send("isready");
  EXPECT_EQ(engine.read_until("readyok"), std::vector<std::string>{"readyok"});
  engine.send("stop");
  const std::vector<std::string> stopped = engine.read_until("perft");
  EXPECT_TRUE(starts_with(stopped.back(), "perft stopped after ")) << stopped.back();
  // The engine reads on as before.
  engine.send("perft 2");
  const std::vector<std::string> counted = engine.read_until("Nodes/second");
  EXPECT_NE(std::find(counted.begin(), counted.end(), "Nodes 400"), counted.end());

  engine.send("perft 99");
  engine.send("quit");
  std::string line;
  UciProcess::Read read;
  while ((read = engine.process.read_line(line, ReplyTimeoutMs)) == UciProcess::Line)
    continue;
  EXPECT_EQ(read, UciProcess::Closed);
  EXPECT_EQ(engine.process.death(), "exit status 0");
}

TEST(UciSearch, MateLimitEndsTheSearchOnceTheMateIsProved) {
  const struct {
    const char* fen;
    const char* go;
    const char* move;
    const char* score;
  } cases[] = {
      {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "go mate 1", "d1d8", "mate 1"},
      {"kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", "go mate 2", "a1a6", "mate 2"},
  };
  Engine engine;
  for (const auto& c : cases) {
    const std::vector<std::string> lines = engine.search({std::string("position fen ") + c.fen, c.go});
    EXPECT_EQ(bestmove(lines), c.move) << c.go;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[lines.size() - 3].find(std::string(" score ") + c.score + " "), std::string::npos)
        << lines[lines.size() - 3];
  }
}

TEST(UciSearch, InfoLinesCarrySeldepthAndHashfullWithoutBareDepthsOrTrailingBlanks) {
  Engine engine;
  engine.send("setoption name MultiPV value 2");
  const std::vector<std::string> multi = engine.search({"position startpos", "go depth 6"});
  engine.send("setoption name MultiPV value 1");
  std::vector<std::string> lines = engine.search({"position startpos", "go movetime 1500"});
  lines.insert(lines.end(), multi.begin(), multi.end());

  int pvLines = 0, hashfullDuringSearch = 0;
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
    if (starts_with(line, "info depth ")) {
      EXPECT_NE(line.find(" pv "), std::string::npos) << line;
    }
    if (line.find(" pv ") != std::string::npos) {
      pvLines++;
      EXPECT_FALSE(word_after(line, "seldepth").empty()) << line;
    }
    hashfullDuringSearch += starts_with(line, "info time ") && !word_after(line, "hashfull").empty();
  }
  EXPECT_GT(pvLines, 6);
  EXPECT_GE(hashfullDuringSearch, 1);
}

double now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The deepest "info depth" of a reply.
int deepest_depth(const std::vector<std::string>& lines) {
  int deepest = 0;
  for (const std::string& line : lines)
    if (starts_with(line, "info depth "))
      deepest = std::max(deepest, std::atoi(word_after(line, "depth").c_str()));
  return deepest;
}

// The first search on a newly sized large table answers with a legal move, after "isready"
// and without it; the times are printed for the record (uci_latency_bench measures them).
TEST(UciSearch, FirstSearchOnALargeTableAnswersWithALegalMove) {
  Application::initialize();
  Position pos(StartPosition, 0);
  StateInfo states[2];
  for (int i = 0; i < 2; i++) pos.do_move(move_from_string(pos, i == 0 ? "e2e4" : "e7e6"), states[i]);

  Engine engine;
  for (const int megabytes : {LargeHashMegabytes, LargeHashMegabytes / 2}) {
    const bool askReady = megabytes == LargeHashMegabytes;
    engine.send("setoption name Hash value " + std::to_string(megabytes));
    const double asked = now_ms();
    if (askReady) {
      engine.send("isready");
      engine.read_until("readyok");
      std::printf("Hash %d: readyok after %.0f ms\n", megabytes, now_ms() - asked);
    }
    const double started = now_ms();
    const std::vector<std::string> lines =
        engine.search({"ucinewgame", "position startpos moves e2e4 e7e6", "go movetime 500"});
    std::printf("Hash %d%s: go movetime 500 answered after %.0f ms\n", megabytes, askReady ? "" : " (no isready)",
                now_ms() - started);
    EXPECT_TRUE(move_is_legal(pos, move_from_string(pos, bestmove(lines)))) << bestmove(lines);
  }
}

// Limited strength is for play: "go infinite" and analysis mode deepen as at full strength.
TEST(UciSearch, AnalysisIgnoresTheLimitedStrength) {
  Engine engine;
  engine.send("setoption name UCI_LimitStrength value true");
  engine.send("setoption name UCI_Elo value 400");
  const std::string position = std::string("position fen ") + Middlegame;
  EXPECT_LE(deepest_depth(engine.search({position, "go depth 6"})), 2) << "a game at 400 plays shallow";

  engine.send(position);
  engine.send("go infinite");
  engine.read_until("info depth 6");
  engine.send("stop");
  EXPECT_EQ(bestmove(engine.read_until("bestmove")).size(), 4u);

  engine.send("setoption name UCI_AnalyseMode value true");
  EXPECT_EQ(deepest_depth(engine.search({position, "go depth 6"})), 6);
}

// hashfull is the share of the table in use: a search that fills a small table far reports
// more than one on a larger table, which it still fills visibly.
TEST(UciSearch, HashfullIsTheShareOfTheTableInUse) {
  Engine engine;
  int full[2] = {};
  const int megabytes[2] = {4, 16};  // 4 is the smallest size
  for (int i = 0; i < 2; i++) {
    engine.send("setoption name Hash value " + std::to_string(megabytes[i]));
    const std::vector<std::string> lines =
        engine.search({"ucinewgame", std::string("position fen ") + Middlegame, "go nodes 50000"});
    ASSERT_GE(lines.size(), 2u);
    const std::string& summary = lines[lines.size() - 2];
    ASSERT_FALSE(word_after(summary, "hashfull").empty()) << summary;
    full[i] = std::atoi(word_after(summary, "hashfull").c_str());
  }
  EXPECT_LE(full[0], 1000);
  EXPECT_GT(full[0], 2 * full[1]);
  EXPECT_GT(full[1], 10);
}

}  // namespace
