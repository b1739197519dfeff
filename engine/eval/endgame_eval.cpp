// Evaluation functions: they replace the whole evaluation for their material.

#include <algorithm>

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/eval/bitbase.h"
#include "engine/eval/endgame.h"
#include "engine/eval/endgame_view.h"

namespace {

// Bonus for the strong king closing in, by king distance 0 ... 7.
constexpr int DistanceBonus[8] = {0, 0, 100, 80, 60, 40, 20, 10};

// By distance 0 ... 7 between the weak king and its knight.
constexpr int KRKNKingKnightDistancePenalty[8] = {0, 0, 4, 10, 20, 32, 48, 70};

// Drives the weak king towards any edge. Rows are ranks 1 ... 8, columns files A ... H.
constexpr uint8_t MateTable[64] = {
  100, 90, 80, 70, 70, 80, 90, 100,
   90, 70, 60, 50, 50, 60, 70,  90,
   80, 60, 40, 30, 30, 40, 60,  80,
   70, 50, 30, 20, 20, 30, 50,  70,
   70, 50, 30, 20, 20, 30, 50,  70,
   80, 60, 40, 30, 30, 40, 60,  80,
   90, 70, 60, 50, 50, 60, 70,  90,
  100, 90, 80, 70, 70, 80, 90, 100
};

// Drives the weak king towards a1 or h8, the corners a dark-squared bishop can mate in.
constexpr uint8_t KBNKMateTable[64] = {
  200, 190, 180, 170, 160, 150, 140, 130,
  190, 180, 170, 160, 150, 140, 130, 140,
  180, 170, 155, 140, 140, 125, 140, 150,
  170, 160, 140, 120, 110, 140, 150, 160,
  160, 150, 140, 110, 120, 140, 160, 170,
  150, 140, 125, 140, 140, 155, 170, 180,
  140, 130, 140, 150, 160, 170, 180, 190,
  130, 140, 150, 160, 170, 180, 190, 200
};

// Results are computed for the strong side and returned for the side to move.
Value for_side_to_move(const Position& pos, Color strongSide, Value v) {
  return strongSide == pos.side_to_move() ? v : -v;
}

}  // namespace

template<>
Value EvaluationFunction<KXK>::apply(const Position& pos) const {
  Square winnerKing = pos.king_square(strongSide), loserKing = pos.king_square(weakSide);
  Value result = pos.non_pawn_material(strongSide) + pos.piece_count(strongSide, Pawn) * PawnValueEndgame
                 + MateTable[loserKing] + DistanceBonus[square_distance(winnerKing, loserKing)];
  if (pos.piece_count(strongSide, Queen) || pos.piece_count(strongSide, Rook) || pos.piece_count(strongSide, Bishop) > 1)
    result += ValueKnownWin;
  // Many promoted queens would otherwise reach the mate range (and overflow 16-bit table fields).
  result = std::min(result, Value(ValueMateInPlyMax - 1));
  return for_side_to_move(pos, strongSide, result);
}

template<>
Value EvaluationFunction<KBNK>::apply(const Position& pos) const {
  Square winnerKing = pos.king_square(strongSide), loserKing = pos.king_square(weakSide);
  // With a light-squared bishop the mating corners are a8 and h1: mirror them onto the table's.
  if (square_color(pos.piece_list(strongSide, Bishop, 0)) == Light) {
    winnerKing = Square(winnerKing ^ 7);
    loserKing = Square(loserKing ^ 7);
  }
  Value result = ValueKnownWin + KBNKMateTable[loserKing] + DistanceBonus[square_distance(winnerKing, loserKing)];
  return for_side_to_move(pos, strongSide, result);
}

template<>
Value EvaluationFunction<KPK>::apply(const Position& pos) const {
  EndgameView view(pos, strongSide, true);
  Square wk = view(pos.king_square(strongSide)), bk = view(pos.king_square(weakSide));
  Square pawn = view(pos.piece_list(strongSide, Pawn, 0));
  if (!probe_kpk(wk, bk, pawn, view.side_to_move()))
    return ValueDraw;
  Value result = ValueKnownWin + PawnValueEndgame + int(square_rank(pawn));
  return for_side_to_move(pos, strongSide, result);
}

// The rook usually wins unless the pawn is far advanced and supported by its
// king while the strong king is far away.
template<>
Value EvaluationFunction<KRKP>::apply(const Position& pos) const {
  EndgameView view(pos, strongSide, false);
  Square wk = view(pos.king_square(strongSide)), wr = view(pos.piece_list(strongSide, Rook, 0));
  Square bk = view(pos.king_square(weakSide)), bp = view(pos.piece_list(weakSide, Pawn, 0));
  Square queening = make_square(square_file(bp), Rank1);
  int tempo = strongSide == pos.side_to_move();

  Value result;
  if (square_file(wk) == square_file(bp) && square_rank(wk) < square_rank(bp))
    result = RookValueEndgame - square_distance(wk, bp);
  else if (square_distance(bk, bp) + tempo >= 4 && square_distance(bk, wr) >= 3)
    result = RookValueEndgame - square_distance(wk, bp);
  else if (square_rank(bk) <= Rank3 && square_distance(bk, bp) == 1 && square_rank(wk) >= Rank4
           && square_distance(wk, bp) - tempo > 2)
    result = Value(80 - 8 * square_distance(wk, bp));
  else {
    Square front = bp - 8;
    result = Value(200 - 8 * square_distance(wk, front) + 8 * square_distance(bk, front)
                   + 8 * square_distance(bp, queening));
  }
  return for_side_to_move(pos, strongSide, result);
}

template<>
Value EvaluationFunction<KRKB>::apply(const Position& pos) const {
  return for_side_to_move(pos, strongSide, Value(MateTable[pos.king_square(weakSide)]));
}

template<>
Value EvaluationFunction<KRKN>::apply(const Position& pos) const {
  Square loserKing = pos.king_square(weakSide), knight = pos.piece_list(weakSide, Knight, 0);
  Value result = Value(MateTable[loserKing] + KRKNKingKnightDistancePenalty[square_distance(loserKing, knight)] + 10);
  return for_side_to_move(pos, strongSide, result);
}

template<>
Value EvaluationFunction<KQKR>::apply(const Position& pos) const {
  Square winnerKing = pos.king_square(strongSide), loserKing = pos.king_square(weakSide);
  Value result = QueenValueEndgame - RookValueEndgame + MateTable[loserKing]
                 + DistanceBonus[square_distance(winnerKing, loserKing)];
  return for_side_to_move(pos, strongSide, result);
}

// The bishops win by separating the knight from its king and trapping it.
template<>
Value EvaluationFunction<KBBKN>::apply(const Position& pos) const {
  Square winnerKing = pos.king_square(strongSide), loserKing = pos.king_square(weakSide);
  Square knight = pos.piece_list(weakSide, Knight, 0);
  Value result = BishopValueEndgame + 32 * square_distance(loserKing, knight)
                 + DistanceBonus[square_distance(winnerKing, loserKing)]
                 + 8 * (8 - count_1s_max_15(StepAttackBB[WhiteKnight][knight]));
  return for_side_to_move(pos, strongSide, result);
}

template<>
Value EvaluationFunction<KNNK>::apply(const Position&) const { return ValueDraw; }

template<>
Value EvaluationFunction<KmmKm>::apply(const Position&) const { return ValueDraw; }

const EvaluationFunction<KXK> EvaluateKXK[2] = {EvaluationFunction<KXK>(White), EvaluationFunction<KXK>(Black)};
const EvaluationFunction<KmmKm> EvaluateKmmKm[2] = {EvaluationFunction<KmmKm>(White), EvaluationFunction<KmmKm>(Black)};
