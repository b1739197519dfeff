#include "engine/core/bitboard.h"

// Zero-initialised, so they take no room in the program file; the engine's start-up fills them.
Bitboard RAttacks[RookAttackCount];
Bitboard BAttacks[BishopAttackCount];
