#include "engine/core/bitboard.h"

#include <cassert>

// Slider attack tables: every subset of a square's relevant occupancy mask is stored at
// its slider_index, so a lookup is a bit gather, or two 32-bit products, an xor and a shift. The
// attack blocks themselves are built by build_slider_attacks, when the engine is built or at
// its start-up (built_table.h).

Bitboard RMask[64];
Bitboard BMask[64];
int RAttackIndex[64];
int BAttackIndex[64];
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

// Each square's block has one entry per subset of its mask.
void init_slider_blocks(int attackIndex[], Bitboard mask[], Bitboard pseudoAttacks[], const int shift[],
                        const Step steps[4]) {
  int offset = 0;
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    attackIndex[s] = offset;
    mask[s] = relevant_occupancy_mask(s, steps);
    assert(count_1s(mask[s]) <= 32 - shift[s]);  // room for every gathered index
    pseudoAttacks[s] = sliding_attacks(s, 0, steps);
    offset += 1 << (32 - shift[s]);
  }
}

void fill_slider_blocks(Bitboard attacks[], const int attackIndex[], const Bitboard mask[], const uint64_t mult[],
                        const int shift[], const Step steps[4]) {
  for (Square s = SquareA1; s <= SquareH8; ++s)
    for (int j = 0; j < 1 << (32 - shift[s]); ++j) {
      Bitboard occupied = mask_subset(mask[s], j);
      attacks[attackIndex[s] + slider_index(occupied, mask[s], mult[s], shift[s])] = sliding_attacks(s, occupied, steps);
    }
}

}  // namespace

void init_sliding_attacks() {
  init_slider_blocks(RAttackIndex, RMask, RookPseudoAttacks, RShift, RookSteps);
  init_slider_blocks(BAttackIndex, BMask, BishopPseudoAttacks, BShift, BishopSteps);
  for (Square s = SquareA1; s <= SquareH8; ++s)
    QueenPseudoAttacks[s] = RookPseudoAttacks[s] | BishopPseudoAttacks[s];
}

void build_slider_attacks(Bitboard rookAttacks[RookAttackCount], Bitboard bishopAttacks[BishopAttackCount]) {
  fill_slider_blocks(rookAttacks, RAttackIndex, RMask, RMult, RShift, RookSteps);
  fill_slider_blocks(bishopAttacks, BAttackIndex, BMask, BMult, BShift, BishopSteps);
}
