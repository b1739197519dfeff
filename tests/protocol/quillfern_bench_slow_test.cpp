#include <gtest/gtest.h>

#include "tests/protocol/engine_process.h"

namespace {

TEST(Quillfern, BenchPrintsItsSignature) {
  const Session s = run_engine("bench\n");
  EXPECT_NE(s.output.find("Nodes searched"), std::string::npos) << s.output;
  EXPECT_NE(s.output.find("Nodes/second"), std::string::npos) << s.output;
}

}  // namespace
