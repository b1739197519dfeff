/*
 * Solves king and pawn against king by working backwards from positions that can be judged on
 * their own. generate_kpk_bitbase first runs classify_leaf on every index, then repeats classify,
 * which looks up the successors in the same array, until a pass settles nothing more. The results
 * are finally packed into one bit per position, where entries still Unknown count as not won.
 */
#include "engine/eval/bitbase.h"

#include <vector>

#include "engine/core/bitboard.h"

namespace {

// Working classes of the generator; only Win and Loss survive as set bits.
enum KPKResult : uint8_t { Unknown, Invalid, Win, Loss, Draw };

int UnknownCount = 0;

struct KPKPosition {
  Square wk, bk, p;
  Color stm;

  // Inverse of kpk_index: n = 23 gives file 3 and rank 6, a pawn on d7.
  void from_index(int index) {
    stm = Color(index % 2);
    bk = Square((index / 2) % 64);
    wk = Square((index / 128) % 64);
    int n = (index / 8192) % 24;
    p = make_square(File(n % 4), Rank(n / 4 + 1));
  }

  KPKResult classify_leaf() const;
  KPKResult classify(const std::vector<uint8_t>& db) const;

private:
  Bitboard king_attacks(Square s) const { return StepAttackBB[WhiteKing][s]; }
  Bitboard pawn_attacks() const { return StepAttackBB[WhitePawn][p]; }
  KPKResult classify_black(const std::vector<uint8_t>& db) const;
  KPKResult classify_white(const std::vector<uint8_t>& db) const;
};

KPKResult KPKPosition::classify_leaf() const {
  if (wk == bk || wk == p || bk == p)
    return Invalid;

  if (stm == White) {
    // Black's king may not stand attacked when White is to move.
    if (bit_is_set(king_attacks(wk) | pawn_attacks(), bk))
      return Invalid;
    // White's king walls in its own pawn and has no move: stalemate, not the
    // promotion the rule below would see.
    if (wk == SquareA8 && p == SquareA7 && (bk == SquareC7 || bk == SquareC8))
      return Draw;
    Square queening = p + 8;
    // The pawn queens unharmed if Black's king cannot reach the queening square or White's king
    // guards it.
    if (square_rank(p) == Rank7
        && (square_distance(bk, queening) > 1 || square_distance(wk, queening) == 1))
      return Win;
    return Unknown;
  }

  if (bit_is_set(king_attacks(wk), bk))
    return Invalid;
  Bitboard escapes = king_attacks(bk) & ~(king_attacks(wk) | pawn_attacks());
  if (!escapes)
    return Draw;
  // Black takes the undefended pawn, leaving bare kings.
  if (bit_is_set(king_attacks(bk), p) && !bit_is_set(king_attacks(wk), p))
    return Draw;
  return Unknown;
}

KPKResult KPKPosition::classify(const std::vector<uint8_t>& db) const {
  return stm == White ? classify_white(db) : classify_black(db);
}

// One drawing move is enough for Black. Illegal king steps read Invalid and are skipped, so Loss
// means that every legal move runs into a White win.
KPKResult KPKPosition::classify_black(const std::vector<uint8_t>& db) const {
  bool unknownFound = false;
  for (Bitboard b = king_attacks(bk); b; ) {
    KPKResult r = KPKResult(db[kpk_index(wk, pop_1st_bit(&b), p, White)]);
    if (r == Draw)
      return Draw;
    unknownFound |= r == Unknown;
  }
  return unknownFound ? Unknown : Loss;
}

KPKResult KPKPosition::classify_white(const std::vector<uint8_t>& db) const {
  bool unknownFound = false;
  for (Bitboard b = king_attacks(wk); b; ) {
    KPKResult r = KPKResult(db[kpk_index(pop_1st_bit(&b), bk, p, Black)]);
    if (r == Loss)
      return Win;
    unknownFound |= r == Unknown;
  }

  // A push from Rank7 would index past the end of db.
  if (square_rank(p) < Rank7) {
    Square push = p + 8;
    KPKResult r = KPKResult(db[kpk_index(wk, bk, push, Black)]);
    if (r == Loss)
      return Win;
    unknownFound |= r == Unknown;

    // The double step needs an empty square in between; a king on the target square reads Invalid.
    if (square_rank(push) == Rank3 && push != wk && push != bk) {
      r = KPKResult(db[kpk_index(wk, bk, push + 8, Black)]);
      if (r == Unknown)
        return Unknown;
      if (r == Loss)
        return Win;
    }
  }
  return unknownFound ? Unknown : Draw;
}

}  // namespace

uint8_t* generate_kpk_bitbase(uint8_t* bitbase) {
  std::vector<uint8_t> db(KPKPositionCount);
  KPKPosition pos;

  UnknownCount = 0;
  for (int i = 0; i < KPKPositionCount; ++i) {
    pos.from_index(i);
    db[i] = pos.classify_leaf();
    UnknownCount += db[i] == Unknown;
  }

  // Passes to a fixed point; results written in a pass are already seen by later entries of it.
  for (int previous = -1; UnknownCount != previous; ) {
    // Starting from -1 forces at least one pass.
    previous = UnknownCount;
    for (int i = 0; i < KPKPositionCount; ++i) {
      if (db[i] != Unknown)
        continue;
      pos.from_index(i);
      db[i] = pos.classify(db);
      UnknownCount -= db[i] != Unknown;
    }
  }

  // Win (White to move) and Loss (Black to move) both mean that White wins. Index 19 lands in byte
  // 2, bit 3, where probe_kpk reads it.
  for (int i = 0; i < KPKBitbaseSize; ++i) {
    uint8_t byte = 0;
    for (int j = 0; j < 8; ++j)
      if (db[8 * i + j] == Win || db[8 * i + j] == Loss)
        byte |= 1 << j;
    bitbase[i] = byte;
  }
  return bitbase;
}
