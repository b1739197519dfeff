#include <gtest/gtest.h>

#include "engine/protocol/application.h"
#include "engine/protocol/search_option_values.h"
#include "engine/search/bench.h"
#include "engine/search/search_caller.h"

namespace {

// The node count of the bench changes exactly when the search's decisions change.
// When a change is intended, check its effect on strength and then update the figure.
// The depth is the one "bench" searches, so the program prints the same figure.
constexpr uint64_t SignatureNodes = 2159851;

TEST(Bench, SignatureIsUnchanged) {
  Application::initialize();
  QuietSearchCaller quiet;
  const BenchResult first = run_bench(BenchDepth, search_option_values(), quiet);
  EXPECT_EQ(first.nodes, SignatureNodes);
  // A repeat with emptied tables repeats the count.
  EXPECT_EQ(run_bench(BenchDepth, search_option_values(), quiet).nodes, first.nodes);
}

}  // namespace
