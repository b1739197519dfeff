#ifndef VARNOK_ENGINE_CORE_MERSENNE_H
#define VARNOK_ENGINE_CORE_MERSENNE_H

// The engine's one random number generator: MT19937, 32-bit.

#include <cstdint>

// Fixed seed, so that the Zobrist keys drawn first are the same in every run.
void init_mersenne();

uint32_t genrand_int32();

// Two draws: the first is the high half.
uint64_t genrand_int64();

#endif
