/*
 * Counts the squares a side can use in its own half of the centre, reading attack sets that must
 * already be complete for both colours, with index 0 holding all pieces together.
 */
#include "engine/eval/space.h"

#include "engine/core/bitboard.h"
#include "engine/core/position.h"

namespace {

// Files C .. F on each side's relative ranks 2, 3 and 4.
const Bitboard CentralFiles = FileBB[FileC] | FileBB[FileD] | FileBB[FileE] | FileBB[FileF];
const Bitboard SpaceMask[2] = {
  CentralFiles & (RankBB[Rank2] | RankBB[Rank3] | RankBB[Rank4]),
  CentralFiles & (RankBB[Rank7] | RankBB[Rank6] | RankBB[Rank5])
};

}  // namespace

template <Color Us>
int space_count(const Position& pos, const EvalInfo& ei) {
  const Color Them = opposite_color(Us);
  const Bitboard pawns = pos.pieces(Pawn, Us);
  const Bitboard safe = SpaceMask[Us] & ~pawns & ~ei.pieceAttacks[Them][Pawn] &
                        (ei.pieceAttacks[Us][0] | ~ei.pieceAttacks[Them][0]);

  Bitboard behind = pawns;
  // The two shifts spread each pawn over the three ranks behind it: a White pawn on e4 first marks
  // e3, then e2 and e1.
  behind |= Us == White ? behind >> 8 : behind << 8;
  behind |= Us == White ? behind >> 16 : behind << 16;

  return count_1s_max_15(safe) + count_1s_max_15(behind & safe);
}

template int space_count<White>(const Position&, const EvalInfo&);
template int space_count<Black>(const Position&, const EvalInfo&);
