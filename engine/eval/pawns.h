/*
 * A lookup takes the low bits of the pawn key as the slot index and, when the stored key differs,
 * clears the slot and refills it for both colours. The returned pointer therefore describes its
 * position only until another structure claims the same slot. Shelter values are added later, on
 * request, for one king square per colour at a time.
 */
#ifndef VARNOK_ENGINE_EVAL_PAWNS_H
#define VARNOK_ENGINE_EVAL_PAWNS_H

// The pawn table: everything the evaluation derives from the pawn placement
// alone, computed once per pawn structure, plus a lazily filled king-shelter cache.

#include <cstdint>

#include "engine/core/types.h"

class Position;

class PawnInfo {
  friend class PawnInfoTable;

public:
  void clear();

  Score pawns_score() const { return structureScore; }
  Bitboard pawn_attacks(Color c) const { return pawnAttacks[c]; }
  Bitboard passed_pawns() const { return passed; }
  int ks_storm_value(Color c) const { return kingSideStorm[c]; }
  int qs_storm_value(Color c) const { return queenSideStorm[c]; }
  bool file_is_half_open(Color c, File f) const { return halfOpen[c] & (1 << f); }
  // For file C the mask is (1 << 2) - 1 = 3, files A and B; for file A it is 0, so the answer is
  // false.
  bool has_open_file_to_left(Color c, File f) const { return halfOpen[c] & ((1 << f) - 1); }
  bool has_open_file_to_right(Color c, File f) const { return halfOpen[c] & ~((1 << (f + 1)) - 1); }

  int get_king_shelter(const Position& pos, Color c, Square ksq) {
    return shelterKing[c] == ksq ? shelter[c] : updateShelter(pos, c, ksq);
  }

  int updateShelter(const Position& pos, Color c, Square ksq);

private:
  Key key;
  Bitboard passed;
  Bitboard pawnAttacks[2];
  Square shelterKing[2];
  Score structureScore;
  int16_t kingSideStorm[2];
  int16_t queenSideStorm[2];
  uint8_t halfOpen[2];
  uint16_t shelter[2];
};

class PawnInfoTable {
public:
  explicit PawnInfoTable(unsigned numOfEntries);
  ~PawnInfoTable();
  PawnInfoTable(const PawnInfoTable&) = delete;
  PawnInfoTable& operator=(const PawnInfoTable&) = delete;

  PawnInfo* get_pawn_info(const Position& pos);

private:
  template<Color Us>
  Score evaluate_pawns(const Position& pos, Bitboard ourPawns, Bitboard theirPawns, PawnInfo* pi);

  // Must be a power of two, since size - 1 serves as the index mask.
  unsigned size;
  PawnInfo* entries;
};

#endif
