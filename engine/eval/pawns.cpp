#include "engine/eval/pawns.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/platform/platform.h"

namespace {

constexpr Score S(int mg, int eg) { return pack_score(mg, eg); }

// (mg, eg) by file                       A          B          C          D          E          F          G          H
constexpr Score DoubledPawnPenalty[8]  = {S(13, 43), S(20, 48), S(23, 48), S(23, 48), S(23, 48), S(23, 48), S(20, 48), S(13, 43)};
constexpr Score IsolatedPawnPenalty[8] = {S(25, 30), S(36, 35), S(40, 35), S(40, 35), S(40, 35), S(40, 35), S(36, 35), S(25, 30)};
constexpr Score BackwardPawnPenalty[8] = {S(20, 28), S(29, 31), S(33, 31), S(33, 31), S(33, 31), S(33, 31), S(29, 31), S(20, 28)};
constexpr Score ChainBonus[8]          = {S(11, -1), S(13, -1), S(13, -1), S(14, -1), S(14, -1), S(13, -1), S(13, -1), S(11, -1)};

// (mg, eg) by relative rank          1        2         3         4          5          6           7        8
constexpr Score CandidateBonus[8] = {S(0, 0), S(6, 13), S(6, 13), S(14, 29), S(34, 68), S(83, 166), S(0, 0), S(0, 0)};

// Storm credit for a file without a pawn of ours, against a king on that wing.
//                                     A   B   C  D  E   F   G   H
constexpr int QStormOpenFileBonus[8] = {31, 31, 18, 0, 0,  0,  0,  0};
constexpr int KStormOpenFileBonus[8] = { 0,  0,  0, 0, 0, 26, 42, 26};

// Base of a lever against an enemy pawn on the same wing, by our pawn's file.
//                                  A   B    C  D  E    F   G   H
constexpr int StormLeverBonus[8] = {-8, -8, -13, 0, 0, -13, -8, -8};

// By relative square: rows are relative ranks 1 ... 8, columns files A ... H.
constexpr int KStormTable[64] = {
  0, 0, 0,   0,   0,   0,   0,   0,
  0, 0, 0, -10, -19, -28, -33, -33,
  0, 0, 0, -10, -15, -19, -24, -24,
  0, 0, 0,   0,   1,   1,   1,   1,
  0, 0, 0,   0,   1,  10,  19,  19,
  0, 0, 0,   0,   1,  19,  31,  27,
  0, 0, 0,   0,   0,  22,  31,  22,
  0, 0, 0,   0,   0,   0,   0,   0
};

constexpr int QStormTable[64] = {
    0,   0,   0,   0,  0, 0, 0, 0,
  -22, -22, -22, -14, -6, 0, 0, 0,
   -6, -10, -10, -10, -6, 0, 0, 0,
    4,  12,  16,  12,  4, 0, 0, 0,
   16,  23,  23,  16,  0, 0, 0, 0,
   23,  31,  31,  23,  0, 0, 0, 0,
   23,  31,  31,  23,  0, 0, 0, 0,
    0,   0,   0,   0,  0, 0, 0, 0
};

// Shelter weight of our pawns one, two and three ranks in front of the king.
constexpr int ShelterWeight[3] = {64, 32, 16};

constexpr Bitboard KingSideFiles = FileBB[FileF] | FileBB[FileG] | FileBB[FileH];
constexpr Bitboard QueenSideFiles = FileBB[FileA] | FileBB[FileB] | FileBB[FileC];

// One rank towards the enemy of colour C.
template<Color C>
Bitboard shift_forward(Bitboard b) { return C == White ? b << 8 : b >> 8; }

// Storm value of our pawn on s levering against the enemy pawns ahead of it on
// `wing`; a lever against a pawn without a neighbour counts double, on the rook
// file fourfold.
template<Color Us>
int lever_storm(Square s, Bitboard theirPawns, Bitboard wing, int rankWeight, File rookFile) {
  int storm = 0;
  for (Bitboard b = theirPawns & AttackSpanMask[Us][s] & wing; b; ) {
    Square g = pop_1st_bit(&b);
    int v = StormLeverBonus[square_file(s)] - rankWeight * rank_distance(s, g);
    if (!(theirPawns & NeighboringFilesBB[square_file(g)] & RankBB[square_rank(g)]))
      v *= square_file(g) == rookFile ? 4 : 2;
    storm += v;
  }
  return storm;
}

}  // namespace

void PawnInfo::clear() {
  std::memset(this, 0, sizeof(PawnInfo));
  shelterKing[White] = shelterKing[Black] = SquareNone;
}

int PawnInfo::updateShelter(const Position& pos, Color c, Square ksq) {
  Bitboard pawns = pos.pieces(Pawn, c) & ThisAndNeighboringFilesBB[square_file(ksq)];
  int step = c == White ? 1 : -1;
  int value = 0;
  for (int i = 0; i < 3; ++i) {
    int r = square_rank(ksq) + step * (i + 1);
    if (r >= Rank1 && r <= Rank8)
      value += ShelterWeight[i] * BitCount8Bit[(pawns >> (8 * r)) & 0xFF];
  }
  shelterKing[c] = ksq;
  shelter[c] = uint16_t(value);
  return value;
}

PawnInfoTable::PawnInfoTable(unsigned numOfEntries) : size(numOfEntries) {
  entries = new (std::nothrow) PawnInfo[size];
  if (!entries)
    exit_with_failure();
  // An empty slot holds a key that maps to another slot, so no position matches it:
  // pawnless boards have pawn key 0 and must not be taken for an empty slot.
  for (unsigned i = 0; i < size; ++i) {
    entries[i].clear();
    entries[i].key = Key(i + 1);
  }
}

PawnInfoTable::~PawnInfoTable() { delete[] entries; }

PawnInfo* PawnInfoTable::get_pawn_info(const Position& pos) {
  Key key = pos.get_pawn_key();
  PawnInfo* pi = entries + (uint32_t(key) & (size - 1));
  if (pi->key == key)
    return pi;

  pi->clear();
  pi->key = key;

  Bitboard whitePawns = pos.pieces(Pawn, White), blackPawns = pos.pieces(Pawn, Black);
  pi->pawnAttacks[White] = ((whitePawns << 9) & ~FileBB[FileA]) | ((whitePawns << 7) & ~FileBB[FileH]);
  pi->pawnAttacks[Black] = ((blackPawns >> 7) & ~FileBB[FileA]) | ((blackPawns >> 9) & ~FileBB[FileH]);

  Score white = evaluate_pawns<White>(pos, whitePawns, blackPawns, pi);
  pi->structureScore = white - evaluate_pawns<Black>(pos, blackPawns, whitePawns, pi);
  return pi;
}

template<Color Us>
Score PawnInfoTable::evaluate_pawns(const Position& pos, Bitboard ourPawns, Bitboard theirPawns, PawnInfo* pi) {
  const Color Them = Us == White ? Black : White;
  Score result = ScoreZero;

  for (File f = FileA; f <= FileH; ++f)
    if (!(ourPawns & FileBB[f])) {
      pi->halfOpen[Us] |= uint8_t(1 << f);
      pi->queenSideStorm[Us] += QStormOpenFileBonus[f];
      pi->kingSideStorm[Us] += KStormOpenFileBonus[f];
    }

  for (int i = 0; i < pos.piece_count(Us, Pawn); ++i) {
    const Square s = pos.piece_list(Us, Pawn, i);
    const File f = square_file(s);
    const Rank r = relative_rank(Us, s);

    pi->kingSideStorm[Us] += KStormTable[relative_square(Us, s)];
    if (f >= FileF)
      pi->kingSideStorm[Us] += lever_storm<Us>(s, theirPawns, KingSideFiles, 2, FileH);

    pi->queenSideStorm[Us] += QStormTable[relative_square(Us, s)];
    if (f <= FileC)
      pi->queenSideStorm[Us] += lever_storm<Us>(s, theirPawns, QueenSideFiles, 4, FileA);

    const bool passed = !(theirPawns & PassedPawnMask[Us][s]);
    const bool isolated = !(ourPawns & NeighboringFilesBB[f]);
    const Bitboard ownRank = RankBB[square_rank(s)];
    const bool chain = ourPawns & NeighboringFilesBB[f] & (ownRank | shift_forward<Them>(ownRank));
    const bool doubled = ourPawns & SquaresInFrontMask[Them][s];
    const bool opposed = theirPawns & SquaresInFrontMask[Us][s];

    // Backward: no friend can ever defend it, and an enemy pawn controls the
    // square in front of the nearest friend ahead on an adjacent file.
    bool backward = false;
    if (!(passed || isolated || chain || (ourPawns & AttackSpanMask[Them][s])
          || (theirPawns & StepAttackBB[piece_of_color_and_type(Us, Pawn)][s]))) {
      Bitboard b = StepAttackBB[piece_of_color_and_type(Us, Pawn)][s];
      while (!(b & (ourPawns | theirPawns)))
        b = shift_forward<Us>(b);
      backward = (b | shift_forward<Us>(b)) & theirPawns;
    }

    bool candidate = false;
    if (!opposed && !passed) {
      Bitboard supporters = ourPawns & AttackSpanMask[Them][s + pawn_push(Us)];
      candidate = supporters && count_1s_max_15(supporters) >= count_1s_max_15(theirPawns & AttackSpanMask[Us][s]);
    }

    if (passed && !(ourPawns & SquaresInFrontMask[Us][s]))
      set_bit(&pi->passed, s);

    const bool fileIsOpen = !(theirPawns & FileBB[f]);
    if (isolated) {
      result -= IsolatedPawnPenalty[f];
      if (fileIsOpen)
        result -= IsolatedPawnPenalty[f] / 2;
    }
    if (doubled)
      result -= DoubledPawnPenalty[f];
    if (backward) {
      result -= BackwardPawnPenalty[f];
      if (fileIsOpen)
        result -= BackwardPawnPenalty[f] / 2;
    }
    if (chain)
      result += ChainBonus[f];
    if (candidate)
      result += CandidateBonus[r];
  }
  return result;
}
