#include "engine/core/bitboard.h"

// Apart from the table builders: the records point into the attack blocks, which the
// tables' generator does not have.

SliderLookup RookLookup[64];
SliderLookup BishopLookup[64];

void init_slider_lookups() {
  for (Square s = SquareA1; s <= SquareH8; ++s) {
    RookLookup[s] = {RMask[s], RMult[s], RAttacks + RAttackIndex[s], RShift[s]};
    BishopLookup[s] = {BMask[s], BMult[s], BAttacks + BAttackIndex[s], BShift[s]};
  }
}
