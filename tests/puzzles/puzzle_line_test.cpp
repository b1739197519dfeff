/*
 * Runs find_solution on four small positions. A lone winning capture and a forced mate must each
 * give a line, while two ways to win or a side already far ahead must give none.
 */
#include "tools/puzzles/puzzle_line.h"

#include <gtest/gtest.h>

#include "engine/protocol/application.h"

namespace {

class PuzzleLineTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }
  static void TearDownTestSuite() { Application::free_resources(); }
  LineSettings settings;
  // A new fixture is built for each test, so each search here runs at depth 8 whatever default
  // LineSettings holds.
  void SetUp() override { settings.depth = 8; }
};

TEST_F(PuzzleLineTest, AHangingQueenWonByTheOnlyCaptureIsAOneMovePuzzle) {
  const auto line = find_solution("4k3/8/8/3q4/8/2N5/4P3/4K3 w - - 0 1", settings);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->moves, std::vector<std::string>{"c3d5"});
  EXPECT_EQ(line->mateIn, 0);
}

TEST_F(PuzzleLineTest, TwoWaysToWinTheQueenAreNoPuzzle) {
  // The extra knight on e3 also attacks d5, so no single first move stands out.
  EXPECT_FALSE(find_solution("4k3/8/8/3q4/8/2N1N3/4P3/4K3 w - - 0 1", settings));
}

TEST_F(PuzzleLineTest, AForcedMateIsKeptToTheMate) {
  const auto line = find_solution("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", settings);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->moves, std::vector<std::string>{"h5f7"});
  EXPECT_EQ(line->mateIn, 1);
}

TEST_F(PuzzleLineTest, ASideAlreadyWellAheadHasNoPuzzle) {
  EXPECT_FALSE(find_solution("4k3/8/8/3q4/8/2N5/8/QQ2K3 w - - 0 1", settings));
}

}  // namespace
