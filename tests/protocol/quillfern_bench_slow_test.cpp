#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/protocol/engine_process.h"

namespace {

TEST(Quillfern, BenchPrintsItsSignature) {
  const Session s = run_engine("bench\n");
  EXPECT_NE(s.output.find("Nodes searched"), std::string::npos) << s.output;
  EXPECT_NE(s.output.find("Nodes/second"), std::string::npos) << s.output;
}

// Lines piped in behind "bench" wait for it instead of cutting its searches short: the node
// count is the same, "isready" is answered after the figures and "quit" then ends the program.
TEST(Quillfern, BenchIgnoresInputArrivingDuringIt) {
  const Session alone = run_engine("bench\n");
  const Session queued = run_engine("bench\nisready\nquit\n");
  const std::vector<std::string> aloneLines = lines_of(alone.output);
  const std::vector<std::string> queuedLines = lines_of(queued.output);
  const std::size_t aloneNodes = index_of(aloneLines, "Nodes searched: ");
  const std::size_t queuedNodes = index_of(queuedLines, "Nodes searched: ");
  ASSERT_LT(aloneNodes, aloneLines.size()) << alone.output;
  ASSERT_LT(queuedNodes, queuedLines.size()) << queued.output;
  EXPECT_EQ(queuedLines[queuedNodes], aloneLines[aloneNodes]);
  EXPECT_LT(index_of(queuedLines, "Nodes/second: "), index_of(queuedLines, "readyok")) << queued.output;
  EXPECT_EQ(count_prefixed(queuedLines, "readyok"), 1u) << queued.output;
  EXPECT_TRUE(WIFEXITED(queued.status) && WEXITSTATUS(queued.status) == 0) << queued.output;
}

}  // namespace
