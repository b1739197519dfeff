// Draw by rule or repetition, checkmate and the threat of an immediate mate.

#include <algorithm>

#include "engine/core/movegen.h"
#include "engine/core/position.h"

bool Position::is_draw() const {
  // Without pawns, a single minor piece at most cannot mate.
  if (!pieces(Pawn) && non_pawn_material(White) + non_pawn_material(Black) <= BishopValueMidgame)
    return true;

  if (state->halfmoveClock > 100 || (state->halfmoveClock == 100 && !is_check()))
    return true;

  // Repetitions cannot reach back across an irreversible move or a null move.
  const int window = std::min({state->historyPly, state->halfmoveClock, state->pliesSinceNull});
  for (int i = 4; i <= window; i += 2)
    if (keyHistory[state->historyPly - i] == state->positionKey)
      return true;

  return false;
}

int Position::repetitions() const {
  const int window = std::min({state->historyPly, state->halfmoveClock, state->pliesSinceNull});
  int count = 0;
  for (int i = 4; i <= window; i += 2)
    count += keyHistory[state->historyPly - i] == state->positionKey;
  return count;
}

bool Position::is_mate() const {
  MoveStack moves[MaxMovesPerPosition];
  return is_check() && generate_moves(*this, moves) == moves;
}

bool Position::has_mate_threat(Color c) {
  if (is_check())
    return false;

  StateInfo nullBackup, st;
  const bool passed = side_to_move() != c;
  if (passed)
    do_null_move(nullBackup);

  MoveStack moves[MaxMovesPerPosition];
  const Bitboard pinned = pinned_pieces(c);
  MoveStack* last = generate_captures(*this, generate_non_capture_checks(*this, moves));

  bool mateFound = false;
  for (MoveStack* cur = moves; cur != last && !mateFound; cur++) {
    const Move m = cur->move;
    if (!pl_move_is_legal(m, pinned))
      continue;
    CheckInfo ci;
    ci.check(*this);
    do_move(m, st, ci, move_is_check(m, ci));
    mateFound = is_mate();
    undo_move(m);
  }

  if (passed)
    undo_null_move();
  return mateFound;
}
