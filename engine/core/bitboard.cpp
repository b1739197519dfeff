#include "engine/core/bitboard.h"

uint8_t SignedDirectionTable[64][64];
uint8_t DirectionTable[64][64];

Bitboard SetMaskBB[65];
Bitboard ClearMaskBB[65];
Bitboard StepAttackBB[16][64];
Bitboard RayBB[64][8];
Bitboard BetweenBB[64][64];
Bitboard SquaresInFrontMask[2][64];
Bitboard PassedPawnMask[2][64];
Bitboard AttackSpanMask[2][64];
int BitCount8Bit[256];
Square BitTable[64];

namespace {

// Square offsets of the signed directions, in SignedDirection order.
constexpr int DirectionDelta[8] = {1, -1, 8, -8, 9, -9, 7, -7};

// Non-sliding steps per piece code, 0-terminated; sliders keep only their adjacent squares.
constexpr int StepOffsets[16][9] = {
  {0},
  {7, 9, 0},
  {17, 15, 10, 6, -6, -10, -15, -17, 0},
  {9, 7, -7, -9, 0},
  {8, 1, -1, -8, 0},
  {9, 7, -7, -9, 8, 1, -1, -8, 0},
  {9, 7, -7, -9, 8, 1, -1, -8, 0},
  {0},
  {0},
  {-7, -9, 0},
  {17, 15, 10, 6, -6, -10, -15, -17, 0},
  {9, 7, -7, -9, 0},
  {8, 1, -1, -8, 0},
  {9, 7, -7, -9, 8, 1, -1, -8, 0},
  {9, 7, -7, -9, 8, 1, -1, -8, 0},
  {0}
};

void init_masks() {
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    SetMaskBB[s] = 1ULL << s;
    ClearMaskBB[s] = ~SetMaskBB[s];
  }
  SetMaskBB[SquareNone] = 0;
  ClearMaskBB[SquareNone] = ~0ULL;
}

void init_step_attacks() {
  for (int p = 0; p < 16; ++p)
    for (Square s = SquareA1; s <= SquareH8; ++s) {
      StepAttackBB[p][s] = 0;
      for (const int* d = StepOffsets[p]; *d; ++d) {
        int t = s + *d;
        // The file test drops steps that wrap around the a/h edge.
        if (t >= 0 && t < 64 && file_distance(s, Square(t)) <= 2)
          StepAttackBB[p][s] |= SetMaskBB[t];
      }
    }
}

// Stepped on a 16-wide board, where leaving the board sets a bit of 0x88.
void init_rays() {
  constexpr int Delta0x88[8] = {1, -1, 16, -16, 17, -17, 15, -15};
  for (Square s = SquareA1; s <= SquareH8; ++s)
    for (int k = 0; k < 8; ++k) {
      RayBB[s][k] = 0;
      for (int x = (s >> 3) * 16 + (s & 7) + Delta0x88[k]; !(x & 0x88); x += Delta0x88[k])
        RayBB[s][k] |= SetMaskBB[(x >> 4) * 8 + (x & 7)];
    }
}

void init_between() {
  for (Square s1 = SquareA1; s1 <= SquareH8; ++s1)
    for (Square s2 = SquareA1; s2 <= SquareH8; ++s2) {
      BetweenBB[s1][s2] = 0;
      int k = SignedDirectionTable[s1][s2];
      if (k == SignedDirectionNone)
        continue;
      for (Square s = s1 + DirectionDelta[k]; s != s2; s += DirectionDelta[k])
        BetweenBB[s1][s2] |= SetMaskBB[s];
    }
}

void init_pawn_masks() {
  for (Color c = White; c <= Black; ++c)
    for (Square s = SquareA1; s <= SquareH8; ++s) {
      Bitboard front = InFrontBB[c][square_rank(s)];
      SquaresInFrontMask[c][s] = front & FileBB[square_file(s)];
      PassedPawnMask[c][s] = front & ThisAndNeighboringFilesBB[square_file(s)];
      AttackSpanMask[c][s] = front & NeighboringFilesBB[square_file(s)];
    }
}

void init_bit_tables() {
  for (int b = 0; b < 256; ++b)
    BitCount8Bit[b] = count_1s(Bitboard(b));
  // A one-bit board is its own lowest bit, so first_1's index formula can be inverted.
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    Bitboard x = SetMaskBB[s] ^ (SetMaskBB[s] - 1);
    BitTable[((uint32_t(x) ^ uint32_t(x >> 32)) * 0x783A9B23u) >> 26] = s;
  }
}

}  // namespace

void init_direction_table() {
  for (Square s1 = SquareA1; s1 <= SquareH8; ++s1)
    for (Square s2 = SquareA1; s2 <= SquareH8; ++s2) {
      SignedDirectionTable[s1][s2] = SignedDirectionNone;
      DirectionTable[s1][s2] = DirectionNone;
    }
  // Each square lies in at most one direction from another: one walk per direction marks them all.
  for (Square s1 = SquareA1; s1 <= SquareH8; ++s1)
    for (int k = 0; k < 8; ++k)
      // Each step must be one king step, which stops walks that wrap onto the next rank.
      for (int s = s1 + DirectionDelta[k], prev = s1; s >= 0 && s < 64 && square_distance(Square(s), Square(prev)) == 1;
           prev = s, s += DirectionDelta[k]) {
        SignedDirectionTable[s1][s] = uint8_t(k);
        DirectionTable[s1][s] = uint8_t(k / 2);
      }
}

void init_bitboards() {
  init_masks();
  init_step_attacks();
  init_rays();
  init_between();
  init_pawn_masks();
  init_bit_tables();
  init_sliding_attacks();
}
