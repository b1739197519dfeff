/*
 * Compares the engine's shared 32-bit generator with std::mt19937 and with fixed reference
 * outputs, then checks reseeding and the 64-bit draw. The generator keeps one global state, so the
 * unseeded comparison depends on running before the first init_mersenne call, while the other
 * tests reseed at their start.
 */
#include <random>

#include <gtest/gtest.h>

#include "engine/core/mersenne.h"

// Runs first: without init_mersenne the generator behaves as the reference seeded with 5489.
TEST(Mersenne, UnseededMatchesDefaultSeed) {
  std::mt19937 reference;
  for (int i = 0; i < 2000; ++i)
    ASSERT_EQ(genrand_int32(), reference()) << "draw " << i;
}

TEST(Mersenne, SeedByArrayMatchesReferenceOutput) {
  init_mersenne();
  const uint32_t expected[] = {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u};
  for (uint32_t e : expected)
    EXPECT_EQ(genrand_int32(), e);

  // Draws 624, 625 and 2000 cross the regeneration of the state.
  for (int i = 5; i < 623; ++i)
    genrand_int32();
  EXPECT_EQ(genrand_int32(), 144400272u);
  EXPECT_EQ(genrand_int32(), 3768408841u);
  for (int i = 625; i < 1999; ++i)
    genrand_int32();
  EXPECT_EQ(genrand_int32(), 3099126062u);
}

TEST(Mersenne, ReseedingRepeatsTheSequence) {
  init_mersenne();
  uint64_t first = genrand_int64();
  genrand_int32();
  init_mersenne();
  EXPECT_EQ(genrand_int64(), first);
}

TEST(Mersenne, Int64JoinsTwoDrawsHighFirst) {
  init_mersenne();
  // Declarators are evaluated left to right, so high surely takes the first draw.
  uint64_t high = genrand_int32(), low = genrand_int32();
  init_mersenne();
  EXPECT_EQ(genrand_int64(), high << 32 | low);
}
