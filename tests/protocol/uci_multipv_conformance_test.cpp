// The move a GUI is told to play is the one it shows as best: bestmove is the first move of
// the last line reported for "multipv 1" (or without a number), at every MultiPV, whether
// the search ends at its depth or is stopped in the middle of an iteration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/protocol/uci_engine.h"

namespace {

const char* const Positions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqk2r/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R1BQK2R w KQkq - 0 7",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    // Every move draws: equal scores, where a re-sort may swap the moves.
    "8/8/4k3/8/8/4K3/8/8 w - - 0 1",
    "8/8/8/3k4/8/2K5/3R4/3r4 w - - 0 1",
};

// Node limits stop the search at many points inside its iterations, the same points each run.
const char* const Limits[] = {"go depth 5", "go nodes 700", "go nodes 5000", "go nodes 25000"};

// The first move of the last line that reports the best line, "" when none did.
std::string last_first_line_move(const std::vector<std::string>& lines) {
  std::string move;
  for (const std::string& line : lines) {
    const std::string multiPv = word_after(line, "multipv");
    if (starts_with(line, "info ") && !word_after(line, "pv").empty() && (multiPv.empty() || multiPv == "1"))
      move = word_after(line, "pv");
  }
  return move;
}

TEST(UciMultiPv, BestMoveIsTheLastFirstLineAtEveryMultiPv) {
  Engine engine;
  engine.send("setoption name OwnBook value false");
  for (int multiPv = 1; multiPv <= 4; ++multiPv) {
    engine.send("setoption name MultiPV value " + std::to_string(multiPv));
    for (const char* fen : Positions)
      for (const char* go : Limits) {
        const std::vector<std::string> lines = engine.search({"ucinewgame", std::string("position fen ") + fen, go});
        // A node limit may stop even the quick scores, before any line: then any move will do.
        const std::string shown = last_first_line_move(lines);
        if (!shown.empty()) {
          EXPECT_EQ(bestmove(lines), shown) << "MultiPV " << multiPv << " " << fen << " " << go;
        }
      }
  }
}

TEST(UciMultiPv, AStopInTheMiddleOfAnIterationPlaysTheLastFirstLine) {
  Engine engine;
  engine.send("setoption name OwnBook value false");
  for (int multiPv = 1; multiPv <= 4; ++multiPv) {
    engine.send("setoption name MultiPV value " + std::to_string(multiPv));
    for (const char* fen : Positions) {
      engine.send(std::string("position fen ") + fen);
      engine.send("go infinite");
      // Once a line of the fourth iteration is out, the stop falls inside an iteration or just after one.
      std::vector<std::string> lines;
      std::string line;
      while (word_after(line, "depth") != "4" && engine.process.read_line(line, ReplyTimeoutMs) == UciProcess::Line)
        lines.push_back(line);
      engine.send("stop");
      const std::vector<std::string> rest = engine.read_until("bestmove");
      lines.insert(lines.end(), rest.begin(), rest.end());
      EXPECT_EQ(bestmove(lines), last_first_line_move(lines)) << "MultiPV " << multiPv << " " << fen;
    }
  }
}

}  // namespace
