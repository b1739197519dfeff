/*
 * Checks the puzzles in res/puzzles/puzzles.csv: rows must parse, carry unrepeated ids and replay
 * legally, and the engine must still find the first solving move. Both tests load the rows through
 * read_shipped, whose relative path requires running from the directory that holds res. In a row,
 * move 0 leads into the puzzle and move 1 is the solver's first.
 */
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/protocol/application.h"
#include "game/puzzle_row.h"
#include "tools/puzzles/board_facts.h"
#include "tools/puzzles/engine_probe.h"
#include "tools/puzzles/puzzle_line.h"

namespace {

// The engine's check is cut into shards that the test runner spreads over the cores.
constexpr int Shards = 4;

// A row that does not parse is reported and left out, so the rest are still tested. If the file
// cannot be opened, no rows come back, and the callers' checks on the row count fail.
std::vector<PuzzleRow> read_shipped(std::string& header) {
  std::ifstream file("res/puzzles/puzzles.csv");
  std::getline(file, header);
  std::vector<PuzzleRow> rows;
  for (std::string line; std::getline(file, line);) {
    const auto row = read_puzzle_row(line);
    EXPECT_TRUE(row) << line;
    if (row) rows.push_back(*row);
  }
  return rows;
}

// Moves are replayed and searched by the engine, whose tables are built once.
class ShippedPuzzles : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }
  static void TearDownTestSuite() { Application::free_resources(); }
};

TEST_F(ShippedPuzzles, AreManyAndReplayLegally) {
  std::string header;
  const std::vector<PuzzleRow> rows = read_shipped(header);
  EXPECT_EQ(header.rfind("PuzzleId,FEN,Moves,Rating", 0), 0u);
  std::set<std::string> ids;
  int mates = 0, longLines = 0;
  for (const PuzzleRow& row : rows) {
    EXPECT_TRUE(ids.insert(row.id).second) << "repeated id " << row.id;
    std::string fen = row.fen;
    for (const std::string& move : row.moves) {
      fen = fen_after(fen, move);
      // An empty FEN means the move was refused; the next move would have no position to start
      // from.
      ASSERT_FALSE(fen.empty()) << row.id << ": " << move << " is not legal";
    }
    mates += game_is_over(fen);
    // Ten moves hold five by the solver, at indexes 1, 3, 5, 7 and 9.
    longLines += row.moves.size() >= 10;
  }
  EXPECT_GE(rows.size(), 1000u);
  EXPECT_GT(mates, 0);
  EXPECT_GT(longLines, 0) << "no line of five solving moves";
}

class ShippedPuzzleShard : public ShippedPuzzles, public ::testing::WithParamInterface<int> {};

// The engine's search at the depth that verified the puzzles still plays each first solving move.
TEST_P(ShippedPuzzleShard, StartsWithTheEnginesBestMove) {
  std::string header;
  const std::vector<PuzzleRow> rows = read_shipped(header);
  ASSERT_FALSE(rows.empty());
  const int depth = LineSettings{}.depth;
  // Shard 1 takes rows 1, 5, 9 and so on, so together the four shards visit each row once.
  for (size_t i = size_t(GetParam()); i < rows.size(); i += Shards) {
    const std::vector<ScoredMove> best = best_moves("fen " + fen_after(rows[i].fen, rows[i].moves[0]), depth, 2);
    ASSERT_FALSE(best.empty()) << rows[i].id;
    EXPECT_EQ(best[0].move, rows[i].moves[1]) << rows[i].id;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, ShippedPuzzleShard, ::testing::Range(0, Shards));

}  // namespace
