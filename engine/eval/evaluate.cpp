/*
 * Scores a position by summing material, pawn, piece, king, threat, passed-pawn, space and
 * mobility terms into one running score with a midgame and an endgame half. EvalInfo carries the
 * shared state, so the pawn entry and the attack sets must be filled before the terms that read
 * them. Material with an evaluation function of its own bypasses these terms. Otherwise the
 * endgame half is scaled, mixed with the other by phase and turned to the side to move.
 */
#include "engine/eval/evaluate.h"

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/eval/eval_tables.h"
#include "engine/eval/king_safety.h"
#include "engine/eval/material.h"
#include "engine/eval/passed_pawns.h"
#include "engine/eval/pawns.h"
#include "engine/eval/pieces.h"
#include "engine/eval/space.h"
#include "engine/eval/threats.h"

namespace {

// The material's scaling function for colour c, unless it declines.
int scale_factor(const Position& pos, const MaterialInfo& mi, Color c) {
  if (mi.endgameScale[c]) {
    ScaleFactor sf = mi.endgameScale[c]->apply(pos);
    // ScaleFactorNone means no opinion and falls back to the default, while ScaleFactorZero is a
    // real answer and is returned.
    if (sf != ScaleFactorNone)
      return sf;
  }
  return mi.defaultScale[c];
}

// King attacks, the ring each side aims at around the other king, and pawn attacks,
// all needed before the first piece is looked at.
void init_attack_info(const Position& pos, EvalInfo& ei) {
  for (Color c = White; c <= Black; ++c) {
    ei.pieceAttacks[c][King] = StepAttackBB[WhiteKing][pos.king_square(c)];
    ei.pieceAttacks[c][Pawn] = ei.pawnEntry->pawn_attacks(c);
  }
  // The ring reaches one rank further towards the attacker.
  const Bitboard blackKingZone = ei.pieceAttacks[Black][King], whiteKingZone = ei.pieceAttacks[White][King];
  // Shifting right by 8 moves the zone one rank towards White: for a black king on g8, f6, g6 and
  // h6 join the ring.
  ei.kingRing[White] = blackKingZone | (blackKingZone >> 8);
  ei.kingRing[Black] = whiteKingZone | (whiteKingZone << 8);

  for (Color c = White; c <= Black; ++c) {
    Bitboard b = ei.pieceAttacks[opposite_color(c)][King] & ei.pieceAttacks[c][Pawn];
    // Two attacked squares make one attacker, so a single square adds nothing and three still give
    // one. This assigns rather than adds, so it has to run before other attackers are counted.
    if (b)
      ei.ringAttackers[c] = count_1s_max_15(b) / 2;
  }
}

// Opposite wings: each side's pawns storming the other king count in the middlegame.
void evaluate_pawn_storms(const Position& pos, EvalInfo& ei) {
  const PawnInfo* pe = ei.pawnEntry;
  const File whiteKing = square_file(pos.king_square(White)), blackKing = square_file(pos.king_square(Black));

  if (whiteKing >= FileE && blackKing <= FileD)
    ei.runningScore += pack_score(pe->qs_storm_value(White) - pe->ks_storm_value(Black), 0);
  else if (whiteKing <= FileD && blackKing >= FileE)
    ei.runningScore += pack_score(pe->ks_storm_value(White) - pe->qs_storm_value(Black), 0);
}

// Bishops of opposite colours make an endgame drawish: shrink the winning side's chances.
void scale_opposite_bishops(const Position& pos, const EvalInfo& ei, int factor[2]) {
  if (pos.piece_count(White, Bishop) != 1 || pos.piece_count(Black, Bishop) != 1 ||
      square_color(pos.piece_list(White, Bishop, 0)) == square_color(pos.piece_list(Black, Bishop, 0)))
    return;

  const Value eg = score_eg(ei.runningScore);
  // Only the side ahead in the endgame half matters, and only while its factor is still normal; a
  // more specific factor is kept.
  if (!((factor[White] == ScaleFactorNormal && eg > 0) || (factor[Black] == ScaleFactorNormal && eg < 0)))
    return;

  int f = 50;
  // Each side has exactly one bishop here, so equality means no other pieces are left: 32 then, or
  // 8 with a single pawn on the board, against 50 otherwise.
  if (pos.non_pawn_material(White) == BishopValueMidgame && pos.non_pawn_material(Black) == BishopValueMidgame)
    f = pos.piece_count(White, Pawn) + pos.piece_count(Black, Pawn) == 1 ? 8 : 32;

  for (Color c = White; c <= Black; ++c)
    if (factor[c] == ScaleFactorNormal)
      factor[c] = f;
}

// Midgame and endgame halves mixed by the phase, rounded down to a multiple of 8.
Value blend(const Position& pos, Score s, int phase, const int factor[2]) {
  const int mg = score_mg(s), eg = score_eg(s);
  const int ev = eg * factor[eg > 0 ? White : Black] / ScaleFactorNormal;
  const int r = (mg * phase + ev * (PhaseMidgame - phase)) / PhaseMidgame;
  // Masking rounds towards minus infinity in White's view, 13 to 8 and -13 to -16. The sign comes
  // afterwards, so the same score gives exactly opposite values for the two sides to move.
  return Value(Sign[pos.side_to_move()] * (r & ~7));
}

}  // namespace

Value evaluate(const Position& pos, EvalInfo& ei, EvalTables& tables, const EvalWeights& weights) {
  ei = EvalInfo();
  ei.runningScore = pos.value();

  const MaterialInfo* mi = ei.materialEntry = tables.MaterialTable.get_material_info(pos);
  ei.runningScore += pack_score(mi->imbalance, mi->imbalance);

  // On this way out pawnEntry stays null and both kingDanger margins stay zero.
  if (mi->endgameEval)
    return mi->endgameEval->apply(pos);

  int factor[2] = {scale_factor(pos, *mi, White), scale_factor(pos, *mi, Black)};

  ei.pawnEntry = tables.PawnTable.get_pawn_info(pos);
  ei.runningScore += apply_weight(ei.pawnEntry->pawns_score(), weights.terms[WeightPawnStructure]);

  init_attack_info(pos, ei);

  // Both colours' pieces come before either king, because evaluate_king for one colour reads the
  // attack sets of the other.
  evaluate_pieces<White>(pos, ei);
  evaluate_pieces<Black>(pos, ei);

  evaluate_king<White>(pos, ei, weights);
  evaluate_king<Black>(pos, ei, weights);

  evaluate_threats<White>(pos, ei);
  evaluate_threats<Black>(pos, ei);

  evaluate_passed_pawns<White>(pos, ei, weights);
  evaluate_passed_pawns<Black>(pos, ei, weights);

  if (!pos.non_pawn_material(White) || !pos.non_pawn_material(Black))
    evaluate_unstoppable_pawns(pos, ei);

  const int phase = mi->phase;
  if (phase > PhaseEndgame) {
    evaluate_pawn_storms(pos, ei);
    if (mi->spaceWeight > 0) {
      int space = space_count<White>(pos, ei) - space_count<Black>(pos, ei);
      ei.runningScore += apply_weight(pack_score(mi->spaceWeight * space, 0), weights.terms[WeightSpace]);
    }
  }

  ei.runningScore += apply_weight(ei.mobility, weights.terms[WeightMobility]);

  // This reads the sign of the endgame half, so it must follow the last term added. At full
  // midgame phase blend gives that half no weight.
  if (phase < PhaseMidgame)
    scale_opposite_bishops(pos, ei, factor);

  return blend(pos, ei.runningScore, phase, factor);
}
