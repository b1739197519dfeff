#include "engine/core/bitboard.h"

// Slider attack tables: every subset of a square's relevant occupancy mask is stored at
// its folded 32-bit index, so a lookup is two 32-bit products, an xor and a shift.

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

// Slider directions as (file step, rank step).
struct Step {
  int file, rank;
};
constexpr Step RookSteps[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
constexpr Step BishopSteps[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

bool on_board(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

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

void init_slider(Bitboard attacks[], int attackIndex[], Bitboard mask[], const uint64_t mult[],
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

}  // namespace

void init_sliding_attacks() {
  init_slider(RAttacks, RAttackIndex, RMask, RMult, RShift, RookSteps);
  init_slider(BAttacks, BAttackIndex, BMask, BMult, BShift, BishopSteps);
  // The empty occupancy always has index 0.
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    RookPseudoAttacks[s] = RAttacks[RAttackIndex[s]];
    BishopPseudoAttacks[s] = BAttacks[BAttackIndex[s]];
    QueenPseudoAttacks[s] = RookPseudoAttacks[s] | BishopPseudoAttacks[s];
  }
}
