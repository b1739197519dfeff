#ifndef VARNOK_ENGINE_EVAL_BITBASE_H
#define VARNOK_ENGINE_EVAL_BITBASE_H

// Exact knowledge of king and pawn against king, one bit per position, built by
// retrograde iteration when the engine is built or at its start-up (built_table.h).

#include <cstdint>

#include "engine/core/built_table.h"
#include "engine/core/types.h"

// Positions are seen with White owning the pawn, the pawn on files A-D.
constexpr int KPKPositionCount = 2 * 64 * 64 * 24;
constexpr int KPKBitbaseSize = KPKPositionCount / 8;

extern BuiltTable<uint8_t> KPKBitbase[KPKBitbaseSize];

// Needs the bitboard tables.
uint8_t* generate_kpk_bitbase(uint8_t* bitbase);

// Index of a normalised position: pawn on files A-D and ranks 2-7.
inline int kpk_index(Square wksq, Square bksq, Square wpsq, Color stm) {
  return stm + 2 * bksq + 128 * wksq + 8192 * (square_file(wpsq) + 4 * (square_rank(wpsq) - 1));
}

// True when White wins the normalised position.
inline bool probe_kpk(Square wksq, Square bksq, Square wpsq, Color stm) {
  int index = kpk_index(wksq, bksq, wpsq, stm);
  return KPKBitbase[index / 8] & (1 << (index % 8));
}

#endif
