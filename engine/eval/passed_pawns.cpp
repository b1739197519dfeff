#include "engine/eval/passed_pawns.h"

#include <algorithm>

#include "engine/core/bitboard.h"
#include "engine/core/position.h"
#include "engine/eval/pawns.h"
#include "engine/eval/weights.h"

namespace {

// Bonus for a pawn that queens in the given number of moves with nothing to stop it.
const int UnstoppableBase = 1280;
const int UnstoppablePerMove = 64;

// How well the pawn's way to the queening square is controlled.
template <Color Us>
int path_safety(const Position& pos, const EvalInfo& ei, Square s) {
  const Color Them = opposite_color(Us);
  const Bitboard path = SquaresInFrontMask[Us][s];
  const Bitboard defended = path & ei.pieceAttacks[Us][0];

  // A rook or queen behind the pawn attacks the whole path through it.
  Bitboard behind = pos.pieces(Rook, Queen, Them) & SquaresInFrontMask[Them][s];
  Bitboard unsafe = (behind & queen_attacks_bb(s, pos.occupied_squares()))
                        ? path
                        : path & (pos.pieces_of_color(Them) | ei.pieceAttacks[Them][0]);

  if (!unsafe)
    return path == defended ? 17 : 15;
  return (unsafe & defended) == unsafe ? 13 : 8;
}

Square queening_square(Color c, Square s) { return relative_square(c, make_square(square_file(s), Rank8)); }

}  // namespace

template <Color Us>
void evaluate_passed_pawns(const Position& pos, EvalInfo& ei, const EvalWeights& weights) {
  const Color Them = opposite_color(Us);
  const Square ourKing = pos.king_square(Us), theirKing = pos.king_square(Them);
  Bitboard b = ei.pawnEntry->passed_pawns() & pos.pieces(Pawn, Us);

  while (b) {
    const Square s = pop_1st_bit(&b);
    const int r = int(relative_rank(Us, s)) - int(Rank2);
    const int tr = r * (r - 1);

    int mb = 20 * tr;
    int eb = 10 + 10 * r * r;

    if (tr) {
      const Square blockSq = s + pawn_push(Us);
      eb -= 3 * tr * square_distance(ourKing, blockSq);
      eb += 6 * tr * square_distance(theirKing, blockSq);

      // Two steps ahead, measured as if the board went on one rank beyond the last.
      int twoAhead = int(relative_rank(Us, s)) + 2;
      eb -= tr * std::max(file_distance(ourKing, s), std::abs(int(relative_rank(Us, ourKing)) - twoAhead));

      if (pos.piece_on(blockSq) == PieceNone) {
        eb += tr * path_safety<Us>(pos, ei, s);
        if (!(SquaresInFrontMask[Us][s] & pos.pieces_of_color(Us)))
          eb += tr;
      }
    }

    const Bitboard friends = pos.pieces(Pawn, Us) & NeighboringFilesBB[square_file(s)];
    if (friends & RankBB[square_rank(s)])
      eb += 20 * r;
    else if (friends & RankBB[square_rank(s - pawn_push(Us))])
      eb += 12 * r;

    // A rook pawn is easy to stop for a rook, hard for a lone knight.
    if (square_file(s) == FileA || square_file(s) == FileH) {
      if (pos.non_pawn_material(Them) <= KnightValueMidgame)
        eb += eb / 4;
      else if (pos.pieces(Rook, Queen, Them))
        eb -= eb / 4;
    }

    ei.runningScore += Sign[Us] * apply_weight(pack_score(mb, eb), weights.terms[WeightPassedPawns]);
  }
}

template void evaluate_passed_pawns<White>(const Position&, EvalInfo&, const EvalWeights&);
template void evaluate_passed_pawns<Black>(const Position&, EvalInfo&, const EvalWeights&);

void evaluate_unstoppable_pawns(const Position& pos, EvalInfo& ei) {
  const Bitboard occupied = pos.occupied_squares();
  int movesToGo[2] = {0, 0};
  Square chosen[2] = {SquareNone, SquareNone};

  for (Color c = White; c <= Black; ++c) {
    const Color them = opposite_color(c);
    if (pos.non_pawn_material(them))
      continue;

    Bitboard b = ei.pawnEntry->passed_pawns() & pos.pieces(Pawn, c);
    while (b) {
      const Square s = pop_1st_bit(&b);
      const Square queenSq = queening_square(c, s);
      const Bitboard path = SquaresInFrontMask[c][s];

      int d = square_distance(s, queenSq) - (relative_rank(c, s) == Rank2) -
              square_distance(pos.king_square(them), queenSq) + (c != pos.side_to_move());
      bool pathDefended = (ei.pieceAttacks[c][0] & path) == path;
      if (d >= 0 && !pathDefended)
        continue;

      int blockers = count_1s_max_15(path & occupied);
      int mtg = int(Rank8) - int(relative_rank(c, s)) + blockers;
      if (d + blockers >= 0 && !pathDefended)
        continue;

      // On a tie the pawn found first stays.
      if (!movesToGo[c] || mtg < movesToGo[c]) {
        movesToGo[c] = mtg;
        chosen[c] = s;
      }
    }
  }

  if (!movesToGo[White] && !movesToGo[Black])
    return;

  if (!movesToGo[White] || !movesToGo[Black]) {
    Color w = movesToGo[White] ? White : Black;
    ei.runningScore += Sign[w] * pack_score(0, UnstoppableBase - UnstoppablePerMove * movesToGo[w]);
    return;
  }

  // Both sides queen: count in plies, the side to move is one ply ahead.
  movesToGo[White] *= 2;
  movesToGo[Black] *= 2;
  movesToGo[pos.side_to_move()]--;

  const Color winner = movesToGo[White] < movesToGo[Black] ? White : Black;
  const Color loser = opposite_color(winner);

  // Queening just one ply earlier wins only if the new queen stops the other pawn at once:
  // by checking the king or by covering the other queening square.
  if (movesToGo[winner] >= movesToGo[loser] - 2) {
    if ((SquaresInFrontMask[White][chosen[White]] | SquaresInFrontMask[Black][chosen[Black]]) & occupied)
      return;
    const Bitboard occ = occupied & ~SetMaskBB[chosen[White]] & ~SetMaskBB[chosen[Black]];
    const Bitboard queenAttacks = queen_attacks_bb(queening_square(winner, chosen[winner]), occ);
    const Square loserQueenSq = queening_square(loser, chosen[loser]);

    if (!bit_is_set(queenAttacks, pos.king_square(loser)) &&
        (!bit_is_set(queenAttacks, loserQueenSq) || bit_is_set(ei.pieceAttacks[loser][0], loserQueenSq)))
      return;
  }

  ei.runningScore += Sign[winner] * pack_score(0, UnstoppableBase - UnstoppablePerMove * (movesToGo[winner] / 2));
}
