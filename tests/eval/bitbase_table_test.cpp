// The KPK bitbase the engine reads, compiled in from the build's generator or filled at its
// start-up, must be what the retrograde generator computes, bit for bit.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/eval/bitbase.h"
#include "engine/protocol/application.h"

namespace {

uint8_t Computed[KPKBitbaseSize];

TEST(KPKBitbaseTable, EngineTableEqualsComputedOne) {
  Application::initialize();
  generate_kpk_bitbase(Computed);
  EXPECT_EQ(std::memcmp(Computed, KPKBitbase, KPKBitbaseSize), 0);
}

}  // namespace
