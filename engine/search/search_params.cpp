#include "engine/search/search_params.h"

#include <algorithm>
#include <cmath>

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/search/extension_amounts.h"
#include "engine/search/history.h"
#include "engine/search/search_stack.h"
#include "engine/search/tt.h"

int8_t ReductionMatrix[2][64][64];
int FutilityMarginsMatrix[16][64];
int FutilityMoveCountArray[32];

namespace {

// Divisors of ln(depth) x ln(move number): PV nodes are reduced half as much.
constexpr double ReductionDivisor[2] = {1.5, 3.0};

// Futility margin = MarginPerStep x log-steps of the depth - MarginPerMove x move number + MarginBase.
constexpr int MarginPerStep = 112;
constexpr int MarginPerMove = 8;
constexpr int MarginBase = 45;

}  // namespace

void init_search_tables() {
  double logarithm[64] = {};
  for (int i = 1; i < 64; i++) logarithm[i] = std::log(double(i));
  for (int type = NonPV; type <= PV; type++)
    for (int i = 1; i < 64; i++)
      for (int j = 1; j < 64; j++) {
        double x = logarithm[i] * logarithm[j] / ReductionDivisor[type];
        ReductionMatrix[type][i][j] = int8_t(x >= 1.0 ? std::floor(2 * x) : 0);
      }

  for (int k = 1; k < 16; k++) {
    double b = k * k * 0.5;
    int steps = int(std::log(b) / std::log(2.0) + 1.001);
    for (int l = 0; l < 64; l++) FutilityMarginsMatrix[k][l] = MarginPerStep * steps - MarginPerMove * l + MarginBase;
  }
  // The logarithm of depth 0 is undefined: it shares the margins of depth 1.
  for (int l = 0; l < 64; l++) FutilityMarginsMatrix[0][l] = FutilityMarginsMatrix[1][l];

  for (int d = 0; d < 32; d++) FutilityMoveCountArray[d] = 3 + (1 << (3 * d / 8));
}

template <NodeType Type>
Depth extension(const ExtensionAmounts& amounts, const Position& pos, Move m, bool captureOrPromotion, bool moveIsCheck, bool singleEvasion,
                bool mateThreat, bool* dangerous) {
  Depth result = DepthZero;
  *dangerous = moveIsCheck || singleEvasion || mateThreat;

  if (*dangerous) {
    if (moveIsCheck && pos.see_sign(m) >= 0) result += Depth(amounts.check[Type]);
    if (singleEvasion) result += Depth(amounts.singleEvasion[Type]);
    if (mateThreat) result += Depth(amounts.mateThreat[Type]);
  }

  Square to = move_to(m);
  if (type_of_piece(pos.piece_on(move_from(m))) == Pawn) {
    Color us = pos.side_to_move();
    if (relative_rank(us, to) == Rank7) {
      result += Depth(amounts.pawnPushTo7th[Type]);
      *dangerous = true;
    }
    if (pos.pawn_is_passed(us, to)) {
      result += Depth(amounts.passedPawn[Type]);
      *dangerous = true;
    }
  }

  Piece captured = pos.piece_on(to);
  if (captureOrPromotion && type_of_piece(captured) != Pawn) {
    // Capturing the last piece leaves a pure pawn ending.
    if (pos.non_pawn_material(White) + pos.non_pawn_material(Black) == PieceValueMidgame[captured] &&
        !move_is_promotion(m) && !move_is_ep(m)) {
      result += Depth(amounts.pawnEndgame[Type]);
      *dangerous = true;
    }
    if (Type == PV && pos.see_sign(m) >= 0) {
      result += DepthPerPly / 2;
      *dangerous = true;
    }
  }
  return result < DepthPerPly ? result : DepthPerPly;
}

template Depth extension<NonPV>(const ExtensionAmounts&, const Position&, Move, bool, bool, bool, bool, bool*);
template Depth extension<PV>(const ExtensionAmounts&, const Position&, Move, bool, bool, bool, bool, bool*);

Value refine_eval(const TTEntry* tte, Value defaultEval, int ply) {
  if (!tte) return defaultEval;
  Value v = value_from_tt(tte->value(), ply);
  if (((tte->type() & ValueTypeLower) && v >= defaultEval) || ((tte->type() & ValueTypeUpper) && v < defaultEval))
    return v;
  return defaultEval;
}

bool can_use_tt_value(const TTEntry* tte, Depth d, Value beta, int ply) {
  Value v = value_from_tt(tte->value(), ply);
  // A mate score holds whatever depth found it.
  return (tte->depth() >= d || v >= std::max(beta, ValueMateInPlyMax) || v < std::min(beta, ValueMatedInPlyMax)) &&
         (((tte->type() & ValueTypeLower) && v >= beta) || ((tte->type() & ValueTypeUpper) && v < beta));
}

void update_gains(History& h, const Position& pos, Move m, Value before, Value after) {
  if (m != MoveNull && before != ValueNone && after != ValueNone && pos.captured_piece_type() == PieceTypeNone &&
      !move_is_special(m))
    h.set_gain(pos.piece_on(move_to(m)), move_to(m), -(before + after));
}

void update_history(History& h, const Position& pos, Move m, Depth d, const Move movesSearched[], int moveCount) {
  h.success(pos.piece_on(move_from(m)), move_to(m), d);

  for (int i = 0; i < moveCount - 1; i++) {
    Move failed = movesSearched[i];
    if (!pos.move_is_capture_or_promotion(failed)) h.failure(pos.piece_on(move_from(failed)), move_to(failed), d);
  }
}

void record_killer(SearchStack* ss, Move m) {
  if (m != ss->killers[0]) {
    ss->killers[1] = ss->killers[0];
    ss->killers[0] = m;
  }
}

bool null_threat_connected(const Position& pos, Move m1, Move m2) {
  Square f1 = move_from(m1), t1 = move_to(m1);
  Square f2 = move_from(m2), t2 = move_to(m2);

  // The same piece moves again, or m2 uses the square m1 vacated.
  if (f2 == t1 || t2 == f1) return true;

  // m1 opened the line m2 slides along.
  if (SlidingArray[pos.piece_on(f2)] && bit_is_set(BetweenBB[f2][t2], f1)) return true;

  // The piece m1 moved defends or attacks m2's target.
  Piece p = pos.piece_on(t1);
  if (bit_is_set(pos.attacks_from(p, t1), t2)) return true;

  // m1's slider now gives a discovered check once m2's piece leaves the line.
  Square ksq = pos.king_square(pos.side_to_move());
  return SlidingArray[p] && bit_is_set(BetweenBB[t1][ksq], f2) && !bit_is_set(BetweenBB[t1][ksq], t2) &&
         bit_is_set(pos.discovered_check_candidates(opposite_color(pos.side_to_move())), f2);
}

bool move_meets_threat(const Position& pos, Move m, Move threat) {
  Square mfrom = move_from(m), mto = move_to(m);
  Square tfrom = move_from(threat), tto = move_to(threat);

  // The threatened piece moves away.
  if (mfrom == tto) return true;

  // The threatened piece gets defended, when the threatening one would not win by taking it.
  // The threat is a move of the side not to move, so its capture is told by the target square alone.
  bool threatCaptures = !move_is_castle(threat) && (move_is_ep(threat) || !pos.square_is_empty(tto));
  if (threatCaptures &&
      (PieceValueMidgame[pos.piece_on(tfrom)] >= PieceValueMidgame[pos.piece_on(tto)] ||
       type_of_piece(pos.piece_on(tfrom)) == King) &&
      pos.move_attacks_square(m, tto))
    return true;

  // The line of a sliding threat gets blocked safely.
  return SlidingArray[pos.piece_on(tfrom)] && bit_is_set(BetweenBB[tfrom][tto], mto) && pos.see_sign(m) >= 0;
}
