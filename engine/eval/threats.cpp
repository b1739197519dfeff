/*
 * Rewards one side for attacking enemy pieces that lack pawn cover and adds the signed bonus to
 * the running score, so the attack sets of both sides must be complete first.
 */
#include "engine/eval/threats.h"

#include "engine/core/position.h"

namespace {

#define S(mg, eg) pack_score(mg, eg)

// [attacker knight .. queen][attacked pawn .. queen], both indexed by PieceType.
const Score ThreatBonus[6][6] = {
  {},
  {},
  { S(0, 0), S( 7, 39), S( 0,  0), S(24, 49), S(41,100), S(41,100) },  // knight
  { S(0, 0), S( 7, 39), S(24, 49), S( 0,  0), S(41,100), S(41,100) },  // bishop
  { S(0, 0), S(-1, 29), S(15, 49), S(15, 49), S( 0,  0), S(24, 49) },  // rook
  { S(0, 0), S(15, 39), S(15, 39), S(15, 39), S(15, 39), S( 0,  0) }   // queen
};

#undef S

}  // namespace

template <Color Us>
void evaluate_threats(const Position& pos, EvalInfo& ei) {
  const Color Them = opposite_color(Us);
  Bitboard weak = pos.pieces_of_color(Them) & ei.pieceAttacks[Us][0] & ~ei.pieceAttacks[Them][Pawn];
  if (!weak)
    return;

  Score bonus = ScoreZero;
  for (PieceType attacker = Knight; attacker <= Queen; ++attacker) {
    Bitboard b = weak & ei.pieceAttacks[Us][attacker];
    if (!b)
      continue;
    // A pair of attacker and target types pays once, however many pieces are involved: knights
    // hitting a bishop and two rooks earn (24,49) + (41,100) = (65,149). An attacked king earns
    // nothing, as the loop ends at Queen.
    for (PieceType attacked = Pawn; attacked <= Queen; ++attacked)
      if (b & pos.pieces(attacked))
        bonus += ThreatBonus[attacker][attacked];
  }
  ei.runningScore += Sign[Us] * bonus;
}

template void evaluate_threats<White>(const Position&, EvalInfo&);
template void evaluate_threats<Black>(const Position&, EvalInfo&);
