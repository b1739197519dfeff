/*
 * Judges how exposed each king is and charges it to the running score. evaluate_king adds the pawn
 * shelter, then, if the attack is strong enough, gathers attack units from nearby hits, weak
 * squares and possible checks. The units index a penalty table that build_king_danger must have
 * filled in the same weights beforehand. Pawn entry, attack sets and ring counts have to be in
 * EvalInfo already.
 */
#include "engine/eval/king_safety.h"

#include <algorithm>

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/eval/pawns.h"
#include "engine/eval/weights.h"

namespace {

// Attack units a king starts with, by its relative square (a1 .. h1 first).
const int InitKingDanger[64] = {
   2,  0,  2,  5,  5,  2,  0,  2,
   2,  2,  4,  8,  8,  4,  2,  2,
   7, 10, 12, 12, 12, 12, 10,  7,
  15, 15, 15, 15, 15, 15, 15, 15,
  15, 15, 15, 15, 15, 15, 15, 15,
  15, 15, 15, 15, 15, 15, 15, 15,
  15, 15, 15, 15, 15, 15, 15, 15,
  15, 15, 15, 15, 15, 15, 15, 15
};

// A mating attack needs at least a queen and a rook.
const Value MatingMaterial = QueenValueMidgame + RookValueMidgame;

// Weak squares next to the king that a queen can reach with support, so a check there
// cannot be answered by taking the queen.
template <Color Us>
int queen_contact_checks(const Position& pos, const EvalInfo& ei, Bitboard undefended) {
  const Color Them = opposite_color(Us);
  Bitboard b = undefended & ei.pieceAttacks[Them][Queen] & ~pos.pieces_of_color(Them);
  if (!b)
    return 0;
  b &= ei.pieceAttacks[Them][Pawn] | ei.pieceAttacks[Them][Knight] | ei.pieceAttacks[Them][Bishop] |
       ei.pieceAttacks[Them][Rook];
  // Two such squares are worth 6 units, or 12 when the attacker is to move.
  return b ? 3 * count_1s_max_15(b) * (Them == pos.side_to_move() ? 2 : 1) : 0;
}

// Checks Them can give from squares Us does not watch.
template <Color Us>
int safe_checks(const Position& pos, const EvalInfo& ei) {
  const Color Them = opposite_color(Us);
  const Square k = pos.king_square(Us);
  Bitboard safe = ~pos.pieces_of_color(Them) & ~ei.pieceAttacks[Us][0];
  // Lines run both ways, so the squares a rook would reach from the king's square are those from
  // which a rook gives check.
  Bitboard straight = rook_attacks_bb(k, pos.occupied_squares()) & safe;
  Bitboard diagonal = bishop_attacks_bb(k, pos.occupied_squares()) & safe;
  int units = 0;

  Bitboard b = (straight | diagonal) & ei.pieceAttacks[Them][Queen];
  // Queen lines can cover more than 15 squares, hence the full count; rook, bishop and knight sets
  // stay below that limit.
  if (b)
    units += 2 * count_1s(b);
  b = straight & ei.pieceAttacks[Them][Rook];
  if (b)
    units += count_1s_max_15(b);
  b = diagonal & ei.pieceAttacks[Them][Bishop];
  if (b)
    units += count_1s_max_15(b);
  b = StepAttackBB[WhiteKnight][k] & safe & ei.pieceAttacks[Them][Knight];
  if (b)
    units += count_1s_max_15(b);
  return units;
}

}  // namespace

// The weights are baked into the table, so it must be rebuilt whenever a king danger weight
// changes. The index c is the colour of the king in danger.
void build_king_danger(EvalWeights& weights) {
  int t[KingDangerUnits];
  for (int i = 0; i < KingDangerUnits; i++) {
    t[i] = int(0.4 * i * i);
    // Growth is quadratic until a step would exceed 30: entry 38 is 577, and entry 39 becomes 607
    // instead of 608.
    if (i > 0)
      t[i] = std::min(t[i], t[i - 1] + 30);
    t[i] = std::min(t[i], 1280);
  }
  for (Color c = White; c <= Black; ++c)
    for (int i = 0; i < KingDangerUnits; i++)
      weights.kingDanger[c][i] = apply_weight(pack_score(t[i], 0), weights.terms[WeightKingDangerWhite + c]);
}

template <Color Us>
void evaluate_king(const Position& pos, EvalInfo& ei, const EvalWeights& weights) {
  const Color Them = opposite_color(Us);
  const Square k = pos.king_square(Us);

  int shelter = 0;
  if (relative_rank(Us, k) <= Rank4) {
    shelter = ei.pawnEntry->get_king_shelter(pos, Us, k);
    ei.runningScore += Sign[Us] * pack_score(shelter, 0);
  }

  // Leaving here keeps the shelter score but no danger penalty, and the margin stays zero.
  if (!pos.piece_count(Them, Queen) || ei.ringAttackers[Them] < 2 ||
      pos.non_pawn_material(Them) < MatingMaterial || !ei.kingAdjacentHits[Them])
    return;

  Bitboard undefended = ei.pieceAttacks[Us][King] & ei.pieceAttacks[Them][0] &
                        ~(ei.pieceAttacks[Us][Pawn] | ei.pieceAttacks[Us][Knight] | ei.pieceAttacks[Us][Bishop] |
                          ei.pieceAttacks[Us][Rook] | ei.pieceAttacks[Us][Queen]);

  // With 2 hits, 1 weak square, a king on g1, 3 attackers of total weight 10 and shelter 64, this
  // gives 9 + 0 + 15 - 2 = 22 units.
  int units = (ei.kingAdjacentHits[Them] + count_1s_max_15(undefended)) * 3 +
              InitKingDanger[relative_square(Us, k)] +
              std::min(25, ei.ringAttackers[Them] * ei.ringAttackWeight[Them] / 2) - shelter / 32;
  units += queen_contact_checks<Us>(pos, ei, undefended);
  units += safe_checks<Us>(pos, ei);

  // A good shelter can push the units below zero and a heavy attack past the table's end, so the
  // index is clamped.
  Score entry = weights.kingDanger[Us][std::clamp(units, 0, KingDangerUnits - 1)];
  ei.runningScore -= Sign[Us] * entry;
  ei.kingDanger[Us] = score_mg(entry);
}

// The template body is visible only here, so both colours are instantiated for callers in other
// files.
template void evaluate_king<White>(const Position&, EvalInfo&, const EvalWeights&);
template void evaluate_king<Black>(const Position&, EvalInfo&, const EvalWeights&);
