#ifndef VARNOK_ENGINE_CORE_BITBOARD_H
#define VARNOK_ENGINE_CORE_BITBOARD_H

// Bitboard tables and attack lookups. The target is a 32-bit processor, so slider indexes
// work on the two 32-bit halves of a board instead of 64-bit products, and so do scans and
// counts there; a desktop processor with bit gathers indexes by those.

#include <cstdint>
#if defined(__BMI2__) && defined(__x86_64__) && !defined(VARNOK_NO_BIT_GATHER)
#define VARNOK_SLIDER_BIT_GATHER 1
#include <immintrin.h>
#endif

#include "engine/core/built_table.h"
#include "engine/core/types.h"

// Directions of SignedDirectionTable and RayBB, in this order.
enum SignedDirection : int {
  SignedDirectionEast,       // +1
  SignedDirectionWest,       // -1
  SignedDirectionNorth,      // +8
  SignedDirectionSouth,      // -8
  SignedDirectionNorthEast,  // +9
  SignedDirectionSouthWest,  // -9
  SignedDirectionNorthWest,  // +7
  SignedDirectionSouthEast,  // -7
  SignedDirectionNone
};

// Line kinds of DirectionTable: the signed direction halved.
enum Direction : int {
  DirectionRank,
  DirectionFile,
  DirectionDiagonal,      // a1-h8 kind
  DirectionAntiDiagonal,  // a8-h1 kind
  DirectionNone
};

// Fixed masks.

constexpr Bitboard FileABB = 0x0101010101010101ULL;
constexpr Bitboard Rank1BB = 0xFFULL;

constexpr Bitboard FileBB[8] = {
  FileABB, FileABB << 1, FileABB << 2, FileABB << 3, FileABB << 4, FileABB << 5, FileABB << 6, FileABB << 7
};

constexpr Bitboard RankBB[8] = {
  Rank1BB, Rank1BB << 8, Rank1BB << 16, Rank1BB << 24, Rank1BB << 32, Rank1BB << 40, Rank1BB << 48, Rank1BB << 56
};

constexpr Bitboard NeighboringFilesBB[8] = {
  FileBB[1], FileBB[0] | FileBB[2], FileBB[1] | FileBB[3], FileBB[2] | FileBB[4],
  FileBB[3] | FileBB[5], FileBB[4] | FileBB[6], FileBB[5] | FileBB[7], FileBB[6]
};

constexpr Bitboard ThisAndNeighboringFilesBB[8] = {
  FileBB[0] | NeighboringFilesBB[0], FileBB[1] | NeighboringFilesBB[1],
  FileBB[2] | NeighboringFilesBB[2], FileBB[3] | NeighboringFilesBB[3],
  FileBB[4] | NeighboringFilesBB[4], FileBB[5] | NeighboringFilesBB[5],
  FileBB[6] | NeighboringFilesBB[6], FileBB[7] | NeighboringFilesBB[7]
};

constexpr Bitboard RelativeRankBB[2][8] = {
  {RankBB[0], RankBB[1], RankBB[2], RankBB[3], RankBB[4], RankBB[5], RankBB[6], RankBB[7]},
  {RankBB[7], RankBB[6], RankBB[5], RankBB[4], RankBB[3], RankBB[2], RankBB[1], RankBB[0]}
};

// Ranks strictly ahead of rank r from colour c's point of view.
constexpr Bitboard InFrontBB[2][8] = {
  {~0ULL << 8, ~0ULL << 16, ~0ULL << 24, ~0ULL << 32, ~0ULL << 40, ~0ULL << 48, ~0ULL << 56, 0},
  {0, ~0ULL >> 56, ~0ULL >> 48, ~0ULL >> 40, ~0ULL >> 32, ~0ULL >> 24, ~0ULL >> 16, ~0ULL >> 8}
};

// Indexed by SquareColor.
constexpr Bitboard SquaresByColorBB[2] = {0xAA55AA55AA55AA55ULL, 0x55AA55AA55AA55AAULL};

// Tables filled by init_direction_table.
extern uint8_t SignedDirectionTable[64][64];
extern uint8_t DirectionTable[64][64];

// Tables filled by init_bitboards. SquareNone (64) has an empty set mask.
extern Bitboard SetMaskBB[65];
extern Bitboard ClearMaskBB[65];
extern Bitboard StepAttackBB[16][64];
extern Bitboard RayBB[64][8];
extern Bitboard BetweenBB[64][64];
extern Bitboard SquaresInFrontMask[2][64];
extern Bitboard PassedPawnMask[2][64];
extern Bitboard AttackSpanMask[2][64];
extern int BitCount8Bit[256];
extern Square BitTable[64];

extern Bitboard RMask[64];
extern Bitboard BMask[64];
extern int RAttackIndex[64];
extern int BAttackIndex[64];
constexpr int RookAttackCount = 102400;
constexpr int BishopAttackCount = 5248;
// Built by build_slider_attacks, when the engine is built or at its start-up (built_table.h).
extern BuiltTable<Bitboard> RAttacks[RookAttackCount];
extern BuiltTable<Bitboard> BAttacks[BishopAttackCount];
extern Bitboard RookPseudoAttacks[64];
extern Bitboard BishopPseudoAttacks[64];
extern Bitboard QueenPseudoAttacks[64];

// Multipliers and shifts of the slider indexes: a square's block has 2^(32 - shift) entries.
extern const uint64_t RMult[64];
extern const uint64_t BMult[64];
extern const int RShift[64];
extern const int BShift[64];

// A square's slider lookup in one record, so that each lookup reads one cache line instead of
// four tables; built by init_slider_lookups, after init_bitboards, from the tables above.
struct alignas(32) SliderLookup {
  Bitboard mask;
  uint64_t mult;
  const Bitboard* attacks;
  int shift;
};
extern SliderLookup RookLookup[64];
extern SliderLookup BishopLookup[64];

// Start-up, in this order: the between-squares table needs the direction table.
void init_direction_table();
void init_bitboards();
// Part of init_bitboards: the slider masks, block offsets and pseudo attacks.
void init_sliding_attacks();
// The per-square lookup records; the attack blocks need not be filled yet.
void init_slider_lookups();
// The attack blocks of every square, from the tables init_bitboards built.
void build_slider_attacks(Bitboard rookAttacks[RookAttackCount], Bitboard bishopAttacks[BishopAttackCount]);

inline bool bit_is_set(Bitboard b, Square s) { return b & SetMaskBB[s]; }
inline void set_bit(Bitboard* b, Square s) { *b |= SetMaskBB[s]; }
inline void clear_bit(Bitboard* b, Square s) { *b &= ClearMaskBB[s]; }

// Where an occupancy's attacks stand in its square's block. A processor that gathers bits
// fast (BMI2, unless the build says its gather is slow) packs the mask's squares into the
// index in one instruction; elsewhere the masked occupancy is folded into one 32-bit product
// per half. Builder and readers use this one function, so the blocks are laid out for the
// processor the engine is compiled for.
inline unsigned slider_index(Bitboard occupied, Bitboard mask, [[maybe_unused]] uint64_t mult,
                             [[maybe_unused]] int shift) {
#ifdef VARNOK_SLIDER_BIT_GATHER
  return unsigned(_pext_u64(occupied, mask));
#else
  const Bitboard masked = occupied & mask;
  uint32_t lo = uint32_t(masked) * uint32_t(mult);
  uint32_t hi = uint32_t(masked >> 32) * uint32_t(mult >> 32);
  return (lo ^ hi) >> shift;
#endif
}

inline Bitboard slider_attacks_bb(const SliderLookup& lookup, Bitboard occupied) {
  return lookup.attacks[slider_index(occupied, lookup.mask, lookup.mult, lookup.shift)];
}

inline Bitboard rook_attacks_bb(Square s, Bitboard occupied) { return slider_attacks_bb(RookLookup[s], occupied); }

inline Bitboard bishop_attacks_bb(Square s, Bitboard occupied) { return slider_attacks_bb(BishopLookup[s], occupied); }

inline Bitboard queen_attacks_bb(Square s, Bitboard occupied) {
  return rook_attacks_bb(s, occupied) | bishop_attacks_bb(s, occupied);
}

// A 64-bit processor scans and counts a whole board in one register; a 32-bit one works on
// the two halves and looks the lowest bit up in BitTable.
constexpr bool WideRegisters = sizeof(void*) >= 8;

// Lowest set square; b must not be empty.
inline Square first_1(Bitboard b) {
  if constexpr (WideRegisters)
    return Square(__builtin_ctzll(b));
  b ^= b - 1;
  uint32_t fold = uint32_t(b) ^ uint32_t(b >> 32);
  return BitTable[(fold * 0x783A9B23u) >> 26];
}

// Lowest set square, cleared in *b; *b must not be empty.
inline Square pop_1st_bit(Bitboard* b) {
  Square s = first_1(*b);
  if constexpr (WideRegisters) {
    *b &= *b - 1;
    return s;
  }
  uint32_t lo = uint32_t(*b), hi = uint32_t(*b >> 32);
  if (lo)
    lo &= lo - 1;
  else
    hi &= hi - 1;
  *b = Bitboard(hi) << 32 | lo;
  return s;
}

inline int count_1s_32(uint32_t x) {
  x -= (x >> 1) & 0x55555555u;
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return int((x * 0x01010101u) >> 24);
}

// Whether the compiler may use the processor's bit count instruction (builds for the host CPU).
#ifdef __POPCNT__
constexpr bool CountInstruction = true;
#else
constexpr bool CountInstruction = false;
#endif

// Number of set bits of a whole board.
inline int count_1s(Bitboard b) {
  if constexpr (CountInstruction)
    return __builtin_popcountll(b);
  if constexpr (WideRegisters) {
    b -= (b >> 1) & 0x5555555555555555ULL;
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return int((b * 0x0101010101010101ULL) >> 56);
  }
  return count_1s_32(uint32_t(b)) + count_1s_32(uint32_t(b >> 32));
}

// Exact only up to 15 set bits: the nibble sums share one final multiply, whose top nibble
// collects them all.
inline int count_1s_max_15(Bitboard b) {
  if constexpr (CountInstruction)
    return __builtin_popcountll(b);
  if constexpr (WideRegisters) {
    b -= (b >> 1) & 0x5555555555555555ULL;
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    return int((b * 0x1111111111111111ULL) >> 60);
  }
  uint32_t lo = uint32_t(b), hi = uint32_t(b >> 32);
  lo -= (lo >> 1) & 0x55555555u;
  hi -= (hi >> 1) & 0x55555555u;
  uint32_t sum = (lo & 0x33333333u) + ((lo >> 2) & 0x33333333u) + (hi & 0x33333333u) + ((hi >> 2) & 0x33333333u);
  return int((sum * 0x11111111u) >> 28);
}

#endif
