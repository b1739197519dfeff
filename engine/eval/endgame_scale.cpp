// Scaling functions: they shrink the endgame half of the score of drawish
// positions and decline (ScaleFactorNone) when they know nothing better.

#include <algorithm>
#include <cstdlib>

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/eval/bitbase.h"
#include "engine/eval/endgame.h"
#include "engine/eval/endgame_view.h"

namespace {

// The defending king stands on the pawn's file in front of it where the bishop
// cannot drive it away, or not yet deep in its own camp.
bool king_blockades_pawn(Color strongSide, Square king, Square pawn, Square bishop) {
  return square_file(king) == square_file(pawn)
         && relative_rank(strongSide, king) > relative_rank(strongSide, pawn)
         && (square_color(king) != square_color(bishop) || relative_rank(strongSide, king) <= Rank6);
}

// True when every one of the pawns stands on the rook file f and the defending
// king sits in its queening corner or in front of all of them.
bool rook_pawns_held(Color strongSide, Bitboard pawns, Square king, File f) {
  if (pawns & ~FileBB[f])
    return false;
  Square corner = relative_square(strongSide, make_square(f, Rank8));
  return square_distance(king, corner) <= 1
         || (square_file(king) == f && !(pawns & InFrontBB[strongSide][square_rank(king)]));
}

}  // namespace

// A rook pawn with a bishop of the wrong colour is a draw once the defending
// king reaches the corner or stands ahead of the pawns.
template<>
ScaleFactor ScalingFunction<KBPsK>::apply(const Position& pos) const {
  Bitboard pawns = pos.pieces(Pawn, strongSide);
  File pawnFile = square_file(pos.piece_list(strongSide, Pawn, 0));
  if ((pawnFile != FileA && pawnFile != FileH) || (pawns & ~FileBB[pawnFile]))
    return ScaleFactorNone;

  Square queening = relative_square(strongSide, make_square(pawnFile, Rank8));
  Square bishop = pos.piece_list(strongSide, Bishop, 0);
  Square king = pos.king_square(weakSide);
  if (square_color(queening) != square_color(bishop) && std::abs(square_file(king) - pawnFile) <= 1) {
    Rank mostAdvanced = Rank1;
    for (Bitboard b = pawns; b; )
      mostAdvanced = std::max(mostAdvanced, relative_rank(strongSide, pop_1st_bit(&b)));
    if (square_distance(king, queening) <= 1 || relative_rank(strongSide, king) >= mostAdvanced)
      return ScaleFactorZero;
  }
  return ScaleFactorNone;
}

// The fortress of a rook on its third rank defended by a pawn, with the king
// sheltered behind it.
template<>
ScaleFactor ScalingFunction<KQKRPs>::apply(const Position& pos) const {
  Square king = pos.king_square(weakSide), rook = pos.piece_list(weakSide, Rook, 0);
  Bitboard pawns = pos.pieces(Pawn, weakSide);
  if (relative_rank(weakSide, king) <= Rank2 && relative_rank(weakSide, pos.king_square(strongSide)) >= Rank4
      && relative_rank(weakSide, rook) == Rank3 && (pawns & RelativeRankBB[weakSide][Rank2])
      && (StepAttackBB[King][king] & pawns)
      && (StepAttackBB[piece_of_color_and_type(strongSide, Pawn)][rook] & pawns))
    return ScaleFactorZero;
  return ScaleFactorNone;
}

template<>
ScaleFactor ScalingFunction<KRPKR>::apply(const Position& pos) const {
  EndgameView view(pos, strongSide, true);
  Square wk = view(pos.king_square(strongSide)), wr = view(pos.piece_list(strongSide, Rook, 0));
  Square wp = view(pos.piece_list(strongSide, Pawn, 0));
  Square bk = view(pos.king_square(weakSide)), br = view(pos.piece_list(weakSide, Rook, 0));
  File f = square_file(wp);
  Rank r = square_rank(wp);
  Square queening = make_square(f, Rank8);
  int tempo = view.side_to_move() == White;

  // Defending king on the queening square's doorstep, rook cutting from the
  // third rank (Philidor) or checking from behind once the pawn has advanced.
  if (r <= Rank5 && square_distance(bk, queening) <= 1 && wk <= SquareH5
      && (square_rank(br) == Rank6 || (r <= Rank3 && square_rank(wr) != Rank6)))
    return ScaleFactorZero;

  if (r == Rank6 && square_distance(bk, queening) <= 1 && square_rank(wk) + tempo <= Rank6
      && (square_rank(br) == Rank1 || (!tempo && std::abs(square_file(br) - f) >= 3)))
    return ScaleFactorZero;

  if (r >= Rank6 && bk == queening && square_rank(br) == Rank1
      && (!tempo || square_distance(wk, wp) >= 2))
    return ScaleFactorZero;

  // Rook in front of the a7 pawn, defending king on g7 or h7, rook behind the pawn.
  if (wp == SquareA7 && wr == SquareA8 && (bk == SquareH7 || bk == SquareG7) && square_file(br) == FileA
      && (square_rank(br) <= Rank3 || square_file(wk) >= FileD || square_rank(wk) <= Rank5))
    return ScaleFactorZero;

  // Defending king blocks the pawn and the strong king is too far to chase it away.
  if (r <= Rank5 && bk == wp + 8 && square_distance(wk, wp) - tempo >= 2 && square_distance(wk, br) - tempo >= 2)
    return ScaleFactorZero;

  // Pawn on the seventh, rook behind it on its file, the strong king close to the queening square.
  if (r == Rank7 && f != FileA && square_file(wr) == f && wr != queening
      && square_distance(wk, queening) < square_distance(bk, queening) - 2 + tempo
      && square_distance(wk, queening) < square_distance(bk, wr) + tempo)
    return ScaleFactor(ScaleFactorMax - 2 * square_distance(wk, queening));

  // Likewise on a lower rank when the strong king also controls the square in front.
  if (f != FileA && square_file(wr) == f && wr < wp) {
    Square front = wp + 8;
    if (square_distance(wk, queening) < square_distance(bk, queening) - 2 + tempo
        && square_distance(wk, front) < square_distance(bk, front) - 2 + tempo
        && (square_distance(bk, wr) + tempo >= 3
            || (square_distance(wk, queening) < square_distance(bk, wr) + tempo
                && square_distance(wk, front) < square_distance(bk, wr) + tempo)))
      return ScaleFactor(ScaleFactorMax - 8 * square_distance(wp, queening) - 2 * square_distance(wk, queening));
  }

  // A pawn not yet advanced with the defending king ahead of it.
  if (r <= Rank4 && bk > wp) {
    if (square_file(bk) == f)
      return ScaleFactor(10);
    if (std::abs(square_file(bk) - f) == 1 && square_distance(wk, bk) > 2)
      return ScaleFactor(24 - 2 * square_distance(wk, bk));
  }
  return ScaleFactorNone;
}

// Two pawns against one are hard to win when neither is passed and the
// defending king stands in front of both.
template<>
ScaleFactor ScalingFunction<KRPPKRP>::apply(const Position& pos) const {
  Square p1 = pos.piece_list(strongSide, Pawn, 0), p2 = pos.piece_list(strongSide, Pawn, 1);
  Bitboard theirPawns = pos.pieces(Pawn, weakSide);
  if (!(theirPawns & PassedPawnMask[strongSide][p1]) || !(theirPawns & PassedPawnMask[strongSide][p2]))
    return ScaleFactorNone;

  Square king = pos.king_square(weakSide);
  Rank r = std::max(relative_rank(strongSide, p1), relative_rank(strongSide, p2));
  if (file_distance(king, p1) <= 1 && file_distance(king, p2) <= 1 && relative_rank(strongSide, king) > r)
    switch (r) {
      case Rank2:
      case Rank3: return ScaleFactor(10);
      case Rank4: return ScaleFactor(15);
      case Rank5: return ScaleFactor(20);
      case Rank6: return ScaleFactor(40);
      default: break;
    }
  return ScaleFactorNone;
}

// Pawns on one rook file only: the defending king in the corner or ahead of them holds.
template<>
ScaleFactor ScalingFunction<KPsK>::apply(const Position& pos) const {
  Bitboard pawns = pos.pieces(Pawn, strongSide);
  Square king = pos.king_square(weakSide);
  if (rook_pawns_held(strongSide, pawns, king, FileA) || rook_pawns_held(strongSide, pawns, king, FileH))
    return ScaleFactorZero;
  return ScaleFactorNone;
}

template<>
ScaleFactor ScalingFunction<KBPKB>::apply(const Position& pos) const {
  Square pawn = pos.piece_list(strongSide, Pawn, 0);
  Square strongBishop = pos.piece_list(strongSide, Bishop, 0), weakBishop = pos.piece_list(weakSide, Bishop, 0);
  Square king = pos.king_square(weakSide);

  if (king_blockades_pawn(strongSide, king, pawn, strongBishop))
    return ScaleFactorZero;

  if (square_color(strongBishop) == square_color(weakBishop))
    return ScaleFactorNone;

  // Opposite-coloured bishops: the defender draws unless the pawn is far
  // advanced and its path is out of his reach.
  Bitboard path = SquaresInFrontMask[strongSide][pawn];
  if (relative_rank(strongSide, pawn) <= Rank5 || bit_is_set(path, king))
    return ScaleFactorZero;
  if ((bishop_attacks_bb(weakBishop, pos.occupied_squares()) & path) && square_distance(weakBishop, pawn) >= 3)
    return ScaleFactorZero;
  return ScaleFactorNone;
}

// Opposite-coloured bishops: two pawns are held when the defending king blocks
// one and its bishop stops the other.
template<>
ScaleFactor ScalingFunction<KBPPKB>::apply(const Position& pos) const {
  Square strongBishop = pos.piece_list(strongSide, Bishop, 0), weakBishop = pos.piece_list(weakSide, Bishop, 0);
  if (square_color(strongBishop) == square_color(weakBishop))
    return ScaleFactorNone;

  Square king = pos.king_square(weakSide);
  Square p1 = pos.piece_list(strongSide, Pawn, 0), p2 = pos.piece_list(strongSide, Pawn, 1);
  Square block1, block2;
  if (relative_rank(strongSide, p2) < relative_rank(strongSide, p1)) {
    block1 = p1 + pawn_push(strongSide);
    block2 = make_square(square_file(p2), square_rank(p1));
  } else {
    block1 = p2 + pawn_push(strongSide);
    block2 = make_square(square_file(p1), square_rank(p2));
  }
  Bitboard occupied = pos.occupied_squares();

  switch (file_distance(p1, p2)) {
    case 0:
      if (square_file(king) == square_file(block1)
          && relative_rank(strongSide, king) >= relative_rank(strongSide, block1)
          && square_color(king) != square_color(strongBishop))
        return ScaleFactorZero;
      break;
    case 1:
      if (king == block1 && square_color(block1) != square_color(strongBishop)
          && (weakBishop == block2 || bit_is_set(bishop_attacks_bb(block2, occupied), weakBishop)
              || rank_distance(p1, p2) >= 2))
        return ScaleFactorZero;
      if (king == block2 && square_color(block2) != square_color(strongBishop)
          && (weakBishop == block1 || bit_is_set(bishop_attacks_bb(block1, occupied), weakBishop)))
        return ScaleFactorZero;
      break;
    default: break;
  }
  return ScaleFactorNone;
}

template<>
ScaleFactor ScalingFunction<KBPKN>::apply(const Position& pos) const {
  Square pawn = pos.piece_list(strongSide, Pawn, 0), bishop = pos.piece_list(strongSide, Bishop, 0);
  if (king_blockades_pawn(strongSide, pos.king_square(weakSide), pawn, bishop))
    return ScaleFactorZero;
  return ScaleFactorNone;
}

// A knight cannot drive the king out of the corner in front of a rook pawn on the seventh.
template<>
ScaleFactor ScalingFunction<KNPK>::apply(const Position& pos) const {
  Square pawn = pos.piece_list(strongSide, Pawn, 0), king = pos.king_square(weakSide);
  for (File f : {FileA, FileH})
    if (pawn == relative_square(strongSide, make_square(f, Rank7))
        && square_distance(king, relative_square(strongSide, make_square(f, Rank8))) <= 1)
      return ScaleFactorZero;
  return ScaleFactorNone;
}

// One pawn each: below the fifth rank, or on the rook file, the bitbase knows
// whether the pawn alone would win; the other pawn rarely changes that.
template<>
ScaleFactor ScalingFunction<KPKP>::apply(const Position& pos) const {
  EndgameView view(pos, strongSide, true);
  Square wk = view(pos.king_square(strongSide)), bk = view(pos.king_square(weakSide));
  Square pawn = view(pos.piece_list(strongSide, Pawn, 0));
  if (square_rank(pawn) >= Rank5 && square_file(pawn) != FileA)
    return ScaleFactorNone;
  return probe_kpk(wk, bk, pawn, view.side_to_move()) ? ScaleFactorNone : ScaleFactorZero;
}

const ScalingFunction<KBPsK> ScaleKBPsK[2] = {ScalingFunction<KBPsK>(White), ScalingFunction<KBPsK>(Black)};
const ScalingFunction<KQKRPs> ScaleKQKRPs[2] = {ScalingFunction<KQKRPs>(White), ScalingFunction<KQKRPs>(Black)};
const ScalingFunction<KPsK> ScaleKPsK[2] = {ScalingFunction<KPsK>(White), ScalingFunction<KPsK>(Black)};
const ScalingFunction<KPKP> ScaleKPKP[2] = {ScalingFunction<KPKP>(White), ScalingFunction<KPKP>(Black)};
