#ifndef VARNOK_ENGINE_EVAL_ENDGAME_VIEW_H
#define VARNOK_ENGINE_EVAL_ENDGAME_VIEW_H

#include "engine/core/position.h"

// A position seen with the strong side as White and, when asked, the strong
// side's first pawn on files A-D, so that one rule set covers all the mirror
// images of a pawn endgame.
class EndgameView {
public:
  EndgameView(const Position& pos, Color strongSide, bool mirrorFiles) {
    flip = strongSide == White ? 0 : 56;
    if (mirrorFiles && square_file(pos.piece_list(strongSide, Pawn, 0)) >= FileE)
      flip ^= 7;
    sideToMove = strongSide == White ? pos.side_to_move() : opposite_color(pos.side_to_move());
  }

  Square operator()(Square s) const { return Square(s ^ flip); }
  Color side_to_move() const { return sideToMove; }

private:
  int flip;
  Color sideToMove;
};

#endif
