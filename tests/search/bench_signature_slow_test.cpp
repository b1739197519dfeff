#include <gtest/gtest.h>

#include "engine/protocol/application.h"
#include "engine/search/bench.h"

namespace {

// The node count of the bench changes exactly when the search's decisions change.
// When a change is intended, check its effect on strength and then update the figure.
constexpr int SignatureDepth = 7;
constexpr uint64_t SignatureNodes = 346258;

TEST(Bench, SignatureIsUnchanged) {
  Application::initialize();
  const BenchResult first = run_bench(SignatureDepth);
  EXPECT_EQ(first.nodes, SignatureNodes);
  // A repeat with emptied tables repeats the count.
  EXPECT_EQ(run_bench(SignatureDepth).nodes, first.nodes);
}

}  // namespace
