/*
 * Produces the engine's pseudo-random numbers from one state array of 624 words. init_mersenne
 * mixes a fixed key into the array; each 32-bit draw then takes the next word and scrambles its
 * bits, and regenerate rewrites the whole array once its words are used up. State and Index are
 * shared by all callers without a lock, so the number a caller gets depends on how many draws came
 * before it.
 */
#include "engine/core/mersenne.h"

namespace {

constexpr int N = 624;
constexpr int M = 397;
constexpr uint32_t MatrixA = 0x9908B0DFu;
constexpr uint32_t UpperMask = 0x80000000u;
constexpr uint32_t LowerMask = 0x7FFFFFFFu;

uint32_t State[N];
// seed leaves Index at N, so N + 1 can only mean unseeded; both values make the first draw
// regenerate.
int Index = N + 1;  // not seeded yet

void seed(uint32_t s) {
  State[0] = s;
  for (Index = 1; Index < N; ++Index)
    State[Index] = 1812433253u * (State[Index - 1] ^ (State[Index - 1] >> 30)) + uint32_t(Index);
}

void seed_by_array(const uint32_t key[], int length) {
  seed(19650218u);
  int i = 1, j = 0;
  for (int k = N > length ? N : length; k; --k) {
    State[i] = (State[i] ^ ((State[i - 1] ^ (State[i - 1] >> 30)) * 1664525u)) + key[j] + uint32_t(j);
    if (++i >= N) {
      State[0] = State[N - 1];
      i = 1;
    }
    if (++j >= length)
      j = 0;
  }
  for (int k = N - 1; k; --k) {
    State[i] = (State[i] ^ ((State[i - 1] ^ (State[i - 1] >> 30)) * 1566083941u)) - uint32_t(i);
    if (++i >= N) {
      State[0] = State[N - 1];
      i = 1;
    }
  }
  State[0] = 0x80000000u;  // assures a non-zero initial state
}

uint32_t twist(uint32_t a, uint32_t b, uint32_t m) {
  uint32_t y = (a & UpperMask) | (b & LowerMask);
  return m ^ (y >> 1) ^ ((y & 1) ? MatrixA : 0);
}

void regenerate() {
  if (Index == N + 1)
    seed(5489u);
  int k = 0;
  for (; k < N - M; ++k)
    State[k] = twist(State[k], State[k + 1], State[k + M]);
  for (; k < N - 1; ++k)
    State[k] = twist(State[k], State[k + 1], State[k + M - N]);
  State[N - 1] = twist(State[N - 1], State[0], State[M - 1]);
  Index = 0;
}

}  // namespace

void init_mersenne() {
  constexpr uint32_t Key[] = {0x123, 0x234, 0x345, 0x456};
  seed_by_array(Key, 4);
}

uint32_t genrand_int32() {
  if (Index >= N)
    regenerate();
  uint32_t y = State[Index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

uint64_t genrand_int64() {
  // Drawn in its own statement, because two calls inside one expression could run in either order
  // and swap the halves.
  uint64_t high = genrand_int32();
  return high << 32 | genrand_int32();
}
