/*
 * Scores one side's knights, bishops, rooks and queens, type by type, from the squares each piece
 * attacks. One attack set per piece feeds mobility, pressure on the enemy king and the shared
 * pieceAttacks table, while placement terms such as outposts, open files and trapped pieces go to
 * runningScore, signed for White's view. The pawn and king attack sets of both sides, the king
 * rings and pawnEntry must be filled beforehand. The union of all attacks is stored last, and the
 * passed-pawn evaluation reads it for both colours, so both sides' pieces have to be done before
 * that runs.
 */
#include "engine/eval/pieces.h"

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/eval/pawns.h"

namespace {

#define S(mg, eg) pack_score(mg, eg)

// By the number of reachable squares.
const Score KnightMobilityBonus[9] = {
  S(-38,-33), S(-25,-23), S(-12,-13), S(  0, -3), S( 12,  7), S( 25, 17), S( 31, 22), S( 38, 27),
  S( 38, 27)
};

const Score BishopMobilityBonus[16] = {
  S(-25,-30), S(-11,-16), S(  3, -2), S( 17, 12), S( 31, 26), S( 45, 40), S( 57, 52), S( 65, 60),
  S( 71, 65), S( 74, 69), S( 76, 71), S( 78, 73), S( 79, 74), S( 80, 75), S( 81, 76), S( 81, 76)
};

const Score RookMobilityBonus[16] = {
  S(-20,-36), S(-14,-19), S( -8, -3), S( -2, 13), S(  4, 29), S( 10, 46), S( 14, 62), S( 19, 79),
  S( 23, 95), S( 26,106), S( 27,111), S( 28,114), S( 29,116), S( 30,117), S( 31,118), S( 32,118)
};

// A queen attacks at most 27 squares, so the index stays inside the table.
const Score QueenMobilityBonus[32] = {
  S(-10,-18), S( -8,-13), S( -6, -7), S( -3, -2), S( -1,  3), S(  1,  8), S(  3, 13), S(  5, 19),
  S(  8, 23), S( 10, 27), S( 12, 32), S( 15, 34), S( 16, 35), S( 17, 35), S( 18, 35), S( 20, 35),
  S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35),
  S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35), S( 20, 35)
};

// Indexed by PieceType; pawns and kings have no mobility term.
const Score* const MobilityBonus[] = {
  nullptr, nullptr, KnightMobilityBonus, BishopMobilityBonus, RookMobilityBonus, QueenMobilityBonus
};

// By relative square (a1 .. h1 first), used for both halves.
const int KnightOutpostBonus[64] = {
  0, 0,  0,  0,  0,  0, 0, 0,
  0, 0,  0,  0,  0,  0, 0, 0,
  0, 0,  4,  8,  8,  4, 0, 0,
  0, 4, 17, 26, 26, 17, 4, 0,
  0, 8, 26, 35, 35, 26, 8, 0,
  0, 4, 17, 17, 17, 17, 4, 0,
  0, 0,  0,  0,  0,  0, 0, 0,
  0, 0,  0,  0,  0,  0, 0, 0
};

const int BishopOutpostBonus[64] = {
  0,  0,  0,  0,  0,  0,  0, 0,
  0,  0,  0,  0,  0,  0,  0, 0,
  0,  0,  5,  5,  5,  5,  0, 0,
  0,  5, 10, 10, 10, 10,  5, 0,
  0, 10, 21, 21, 21, 21, 10, 0,
  0,  5,  8,  8,  8,  8,  5, 0,
  0,  0,  0,  0,  0,  0,  0, 0,
  0,  0,  0,  0,  0,  0,  0, 0
};

// Indexed by PieceType, knight .. queen.
const Score ThreatedByPawnPenalty[] = {
  S(0, 0), S(0, 0), S(56, 70), S(56, 70), S(76, 99), S(86, 118)
};

const Score RookOn7thBonus = S(47, 98);
const Score QueenOn7thBonus = S(27, 54);
const Score RookOpenFileBonus = S(43, 43);
const Score RookHalfOpenFileBonus = S(19, 19);
const Score TrappedBishopA7H7Penalty = S(300, 300);
const Score TrappedBishopA1H1Penalty = S(100, 100);

// King-ring attack weight, indexed by PieceType.
const int AttackWeight[] = {0, 0, 2, 2, 3, 5};

#undef S

template <Color Us, PieceType Pt>
Bitboard attacks_of(const Position& pos, Square s) {
  switch (Pt) {
    case Knight:
      // Knight moves do not depend on colour, so the white knight's table serves both sides.
      return StepAttackBB[WhiteKnight][s];
    case Bishop:  // sees through its own queens
      // Removing the queens from the occupancy lets the ray run on behind them, so a battery on a
      // diagonal counts as attacking the squares beyond.
      return bishop_attacks_bb(s, pos.occupied_squares() & ~pos.pieces(Queen, Us));
    case Rook:  // sees through its own rooks and queens
      return rook_attacks_bb(s, pos.occupied_squares() & ~pos.pieces(Rook, Queen, Us));
    default:
      return queen_attacks_bb(s, pos.occupied_squares());
  }
}

// A minor piece on a square no enemy pawn can ever attack; worth more when a pawn
// defends it and the enemy has no minor piece left to challenge it.
template <Color Us, PieceType Pt>
void evaluate_outpost(const Position& pos, EvalInfo& ei, Square s) {
  const Color Them = opposite_color(Us);
  int bonus = (Pt == Knight ? KnightOutpostBonus : BishopOutpostBonus)[relative_square(Us, s)];

  // A knight on relative e5 starts at 35. Defended by a pawn it gets 35 + 17 = 52 while the enemy
  // has a knight or a bishop of this square's colour, and 70 + 17 = 87 otherwise. A zero in the
  // table stays zero.
  if (bonus && bit_is_set(ei.pieceAttacks[Us][Pawn], s)) {
    if (pos.pieces(Knight, Them) || (pos.pieces(Bishop, Them) & SquaresByColorBB[square_color(s)]))
      bonus += bonus / 2;
    else
      bonus = 2 * bonus + bonus / 2;
  }
  ei.runningScore += Sign[Us] * pack_score(bonus, bonus);
}

// A bishop that took a pawn on a7/h7 and is shut in by the neighbouring pawn.
template <Color Us>
void evaluate_trapped_bishop_a7h7(const Position& pos, EvalInfo& ei, Square s) {
  const Color Them = opposite_color(Us);
  bool aSide = square_file(s) == FileA;
  // The names fit White's a-side; for a bishop on the h-file they hold g6 and g8, and for Black
  // the ranks are mirrored.
  Square b6 = relative_square(Us, aSide ? SquareB6 : SquareG6);
  Square b8 = relative_square(Us, aSide ? SquareB8 : SquareG8);

  // Both ways out must lose material by static exchange: taking the pawn and slipping to the back
  // rank. If either holds, the bishop is not counted as trapped.
  if (pos.piece_on(b6) == piece_of_color_and_type(Them, Pawn) && pos.see(s, b6) < 0 && pos.see(s, b8) < 0)
    ei.runningScore -= Sign[Us] * TrappedBishopA7H7Penalty;
}

// Chess960 only: a corner bishop blocked by its own pawn on b2/g2.
template <Color Us>
void evaluate_trapped_bishop_a1h1(const Position& pos, EvalInfo& ei, Square s) {
  const Piece pawn = piece_of_color_and_type(Us, Pawn);
  bool aSide = square_file(s) == FileA;
  Square b2 = relative_square(Us, aSide ? SquareB2 : SquareG2);
  Square b3 = relative_square(Us, aSide ? SquareB3 : SquareG3);
  Square c3 = relative_square(Us, aSide ? SquareC3 : SquareF3);

  if (pos.piece_on(b2) != pawn)
    return;
  // Any piece on b3, of either colour, keeps the b-pawn from moving and costs 200 in each half; an
  // own pawn on c3 costs 100, and otherwise the penalty is 50.
  Score penalty = pos.piece_on(b3) != PieceNone ? TrappedBishopA1H1Penalty * 2
                  : pos.piece_on(c3) == pawn    ? TrappedBishopA1H1Penalty
                                                : TrappedBishopA1H1Penalty / 2;
  ei.runningScore -= Sign[Us] * penalty;
}

// A rook with little room, shut in on the wing by its own uncastled king.
template <Color Us>
void evaluate_trapped_rook(const Position& pos, EvalInfo& ei, Square s, int mobility) {
  const PawnInfo* pe = ei.pawnEntry;
  const Square k = pos.king_square(Us);
  const File f = square_file(s), kf = square_file(k);

  // Goes on only if the king stands on its own first rank or on the rook's rank.
  if (relative_rank(Us, k) != Rank1 && square_rank(k) != square_rank(s))
    return;
  // The rook must stand between the king and the nearer board edge, with an own pawn on each file
  // on that side of the king, so that no file there can let it out.
  if ((kf >= FileE && f > kf && !pe->has_open_file_to_right(Us, kf)) ||
      (kf <= FileD && f < kf && !pe->has_open_file_to_left(Us, kf))) {
    // The caller passes a mobility of at most 6, which keeps the penalty positive: 180 down to 84,
    // or 90 down to 42 while castling may still free the rook.
    int penalty = pos.can_castle(Us) ? 90 - 8 * mobility : 180 - 16 * mobility;
    ei.runningScore -= Sign[Us] * pack_score(penalty, 0);
  }
}

template <Color Us, PieceType Pt>
void evaluate_pieces_of_type(const Position& pos, EvalInfo& ei) {
  const Color Them = opposite_color(Us);
  // Squares held by own pieces or attacked by enemy pawns do not count as mobility.
  const Bitboard mobilityArea = ~pos.pieces_of_color(Us) & ~ei.pieceAttacks[Them][Pawn];

  for (int i = 0, n = pos.piece_count(Us, Pt); i < n; i++) {
    const Square s = pos.piece_list(Us, Pt, i);
    const Bitboard b = attacks_of<Us, Pt>(pos, s);
    // Sets are merged over all pieces of the type, so the entry must start empty for each
    // position.
    ei.pieceAttacks[Us][Pt] |= b;

    // The ring counters are indexed by the attacking side. Hits next to the enemy king are summed
    // per piece, so a square attacked by two pieces counts twice.
    if (b & ei.kingRing[Us]) {
      ei.ringAttackers[Us]++;
      ei.ringAttackWeight[Us] += AttackWeight[Pt];
      Bitboard adjacent = b & ei.pieceAttacks[Them][King];
      if (adjacent)
        ei.kingAdjacentHits[Us] += count_1s_max_15(adjacent);
    }

    // Only a queen can reach more than 15 squares, so the other types can use the limited count.
    const int mobility = Pt == Queen ? count_1s(b & mobilityArea) : count_1s_max_15(b & mobilityArea);
    ei.mobility += Sign[Us] * MobilityBonus[Pt][mobility];

    if (bit_is_set(ei.pieceAttacks[Them][Pawn], s))
      ei.runningScore -= Sign[Us] * ThreatedByPawnPenalty[Pt];

    if ((Pt == Knight || Pt == Bishop) && !(pos.pieces(Pawn, Them) & AttackSpanMask[Us][s]))
      evaluate_outpost<Us, Pt>(pos, ei, s);

    if (Pt == Bishop) {
      Square rs = relative_square(Us, s);
      if (rs == SquareA7 || rs == SquareH7)
        evaluate_trapped_bishop_a7h7<Us>(pos, ei, s);
      if (Chess960 && (rs == SquareA1 || rs == SquareH1))
        evaluate_trapped_bishop_a1h1<Us>(pos, ei, s);
    }

    // The seventh rank pays only while the enemy king is on its back rank, as with a white rook on
    // d7 against a king on g8.
    if ((Pt == Rook || Pt == Queen) && relative_rank(Us, s) == Rank7 &&
        relative_rank(Us, pos.king_square(Them)) == Rank8)
      ei.runningScore += Sign[Us] * (Pt == Rook ? RookOn7thBonus : QueenOn7thBonus);

    if (Pt == Rook) {
      const File f = square_file(s);
      // With no own pawn on the file the rook earns 43 in each half if the enemy has none there
      // either, else 19. The trapped test is reached only on a file that holds an own pawn.
      if (ei.pawnEntry->file_is_half_open(Us, f))
        ei.runningScore += Sign[Us] * (ei.pawnEntry->file_is_half_open(Them, f) ? RookOpenFileBonus
                                                                                 : RookHalfOpenFileBonus);
      else if (mobility <= 6)
        evaluate_trapped_rook<Us>(pos, ei, s, mobility);
    }
  }
}

}  // namespace

template <Color Us>
void evaluate_pieces(const Position& pos, EvalInfo& ei) {
  evaluate_pieces_of_type<Us, Knight>(pos, ei);
  evaluate_pieces_of_type<Us, Bishop>(pos, ei);
  evaluate_pieces_of_type<Us, Rook>(pos, ei);
  evaluate_pieces_of_type<Us, Queen>(pos, ei);

  // Slot 0 collects every type's attacks, so it must be built after the four calls above.
  Bitboard* attacks = ei.pieceAttacks[Us];
  attacks[0] = attacks[Pawn] | attacks[Knight] | attacks[Bishop] | attacks[Rook] | attacks[Queen] | attacks[King];
}

// The template body is visible only in this source file, so both colours are instantiated here for
// callers elsewhere to link against.
template void evaluate_pieces<White>(const Position&, EvalInfo&);
template void evaluate_pieces<Black>(const Position&, EvalInfo&);
