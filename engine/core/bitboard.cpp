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

Bitboard RMask[64];
Bitboard BMask[64];
int RAttackIndex[64];
int BAttackIndex[64];
Bitboard RAttacks[102400];
Bitboard BAttacks[5248];
Bitboard RookPseudoAttacks[64];
Bitboard BishopPseudoAttacks[64];
Bitboard QueenPseudoAttacks[64];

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

// Slider directions as (file step, rank step).
struct Step {
  int file, rank;
};
constexpr Step RookSteps[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Step BishopSteps[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

bool on_board(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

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

// The edge square at the end of each ray never changes the attack set, so it is left out.
Bitboard relevant_occupancy_mask(Square s, const Step steps[4]) {
  Bitboard mask = 0;
  for (int d = 0; d < 4; ++d) {
    int f = square_file(s) + steps[d].file, r = square_rank(s) + steps[d].rank;
    while ((!steps[d].file || (f > 0 && f < 7)) && (!steps[d].rank || (r > 0 && r < 7))) {
      mask |= SetMaskBB[make_square(File(f), Rank(r))];
      f += steps[d].file;
      r += steps[d].rank;
    }
  }
  return mask;
}

Bitboard sliding_attacks(Square s, Bitboard occupied, const Step steps[4]) {
  Bitboard attacks = 0;
  for (int d = 0; d < 4; ++d)
    for (int f = square_file(s) + steps[d].file, r = square_rank(s) + steps[d].rank; on_board(f, r);
         f += steps[d].file, r += steps[d].rank) {
      Square t = make_square(File(f), Rank(r));
      attacks |= SetMaskBB[t];
      if (bit_is_set(occupied, t))
        break;
    }
  return attacks;
}

// The j-th subset of mask: its k-th lowest square is in when bit k of j is set.
Bitboard mask_subset(Bitboard mask, int j) {
  Bitboard subset = 0;
  for (int k = 0; mask; ++k) {
    Square s = pop_1st_bit(&mask);
    if (j & (1 << k))
      subset |= SetMaskBB[s];
  }
  return subset;
}

void init_sliding_attacks(Bitboard attacks[], int attackIndex[], Bitboard mask[], const uint64_t mult[],
                          const int shift[], const Step steps[4]) {
  int offset = 0;
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    attackIndex[s] = offset;
    mask[s] = relevant_occupancy_mask(s, steps);
    int size = 1 << (32 - shift[s]);
    for (int j = 0; j < size; ++j) {
      Bitboard occupied = mask_subset(mask[s], j);
      attacks[offset + slider_index(occupied, mult[s], shift[s])] = sliding_attacks(s, occupied, steps);
    }
    offset += size;
  }
}

void init_pseudo_attacks() {
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    RookPseudoAttacks[s] = RAttacks[RAttackIndex[s]];
    BishopPseudoAttacks[s] = BAttacks[BAttackIndex[s]];
    QueenPseudoAttacks[s] = RookPseudoAttacks[s] | BishopPseudoAttacks[s];
  }
}

}  // namespace

void init_direction_table() {
  for (Square s1 = SquareA1; s1 <= SquareH8; ++s1)
    for (Square s2 = SquareA1; s2 <= SquareH8; ++s2) {
      SignedDirectionTable[s1][s2] = SignedDirectionNone;
      DirectionTable[s1][s2] = DirectionNone;
      for (int k = 0; k < 8 && s1 != s2 && SignedDirectionTable[s1][s2] == SignedDirectionNone; ++k)
        // Each step must be one king step, which stops walks that wrap onto the next rank.
        for (int s = s1 + DirectionDelta[k], prev = s1;
             s >= 0 && s < 64 && square_distance(Square(s), Square(prev)) == 1;
             prev = s, s += DirectionDelta[k])
          if (s == s2) {
            SignedDirectionTable[s1][s2] = uint8_t(k);
            DirectionTable[s1][s2] = uint8_t(k / 2);
            break;
          }
    }
}

void init_bitboards() {
  init_masks();
  init_step_attacks();
  init_rays();
  init_between();
  init_pawn_masks();
  init_bit_tables();
  init_sliding_attacks(RAttacks, RAttackIndex, RMask, RMult, RShift, RookSteps);
  init_sliding_attacks(BAttacks, BAttackIndex, BMask, BMult, BShift, BishopSteps);
  init_pseudo_attacks();
}
