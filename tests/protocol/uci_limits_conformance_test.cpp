// Limits on positions whose quick scores alone run to millions of nodes: every root move is
// scored by a full-window quiescence search, and on a board full of pieces in contact the
// orders of the captures multiply. Node limits hold there within a few nodes and every
// other limit gets its answer long before the quick scores would end. No timing here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/protocol/uci_engine.h"

namespace {

// With the nodes their quick scores take when nothing stops them.
const char* const CrowdedPositions[] = {
    "4b1r1/5q2/1p1k1ppb/QPpppPPr/B1PPP1Rp/PN1n3P/3K4/R1nN2B1 b - -",  // 9.1 M
    "4b1r1/5q2/1p1k1ppb/QPpppPPr/B1PPP1Rp/PN1n3P/3K4/R1nN2B1 w - -",  // 3.6 M
    "r1Nn2b1/3k4/pn1N3p/b1ppp1rP/qpPPPppR/1P1K1PPB/5Q2/4B1R1 w - -",  // 11.4 M, the first mirrored
};

// Well below the cheapest of those counts, and far above what any limit here lets through.
constexpr long long StoppedSearchNodesBound = 2000000;
// What helpers still count between the main thread's decision and their own stop.
constexpr long long NodeLimitSlack = 2000;

// The node count of the summary line before "bestmove", -1 when there is none.
long long summary_nodes(const std::vector<std::string>& lines) {
  if (lines.size() < 2 || !starts_with(lines[lines.size() - 2], "info nodes "))
    return -1;
  return std::atoll(word_after(lines[lines.size() - 2], "nodes").c_str());
}

bool is_move(const std::string& word) { return (word.size() == 4 || word.size() == 5) && word != "0000"; }

TEST(UciLimits, NodeLimitsHoldWhereverTheNodesGo) {
  Engine engine;
  for (const char* threads : {"1", "3"}) {
    engine.send(std::string("setoption name Threads value ") + threads);
    for (const char* fen : CrowdedPositions)
      for (const long long limit : {1LL, 2000LL, 30000LL}) {
        const std::vector<std::string> lines =
            engine.search({std::string("position fen ") + fen, "go nodes " + std::to_string(limit)});
        const std::string what = std::string(fen) + " nodes " + std::to_string(limit) + " threads " + threads;
        EXPECT_TRUE(is_move(bestmove(lines))) << what;
        EXPECT_GE(summary_nodes(lines), limit) << what;
        EXPECT_LE(summary_nodes(lines), limit + NodeLimitSlack) << what;
      }
  }
}

TEST(UciLimits, EveryOtherLimitIsAnsweredLongBeforeTheQuickScoresEnd) {
  const struct {
    const char* go;
    const char* then;  // sent right after the "go"; "" for none
  } cases[] = {
      {"go movetime 50", ""},
      {"go wtime 1000 btime 1000", ""},
      {"go wtime 300 btime 300 winc 10 binc 10", ""},
      {"go infinite", "stop"},
      {"go depth 1", "stop"},
      {"go ponder wtime 1000 btime 1000", "stop"},
  };
  Engine engine;
  engine.send("setoption name OwnBook value false");
  for (const char* threads : {"1", "3"}) {
    engine.send(std::string("setoption name Threads value ") + threads);
    for (const char* fen : CrowdedPositions)
      for (const auto& c : cases) {
        engine.send(std::string("position fen ") + fen);
        engine.send(c.go);
        if (*c.then)
          engine.send(c.then);
        const std::vector<std::string> lines = engine.read_until("bestmove");
        const std::string what = std::string(fen) + " " + c.go + " threads " + threads;
        EXPECT_TRUE(is_move(bestmove(lines))) << what;
        EXPECT_LT(summary_nodes(lines), StoppedSearchNodesBound) << what;
      }
  }
}

}  // namespace
