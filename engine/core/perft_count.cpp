// Counting the leaves of the legal-move tree: the yardstick of move generation and of
// making and unmaking moves.

#include "engine/core/movegen.h"

uint64_t perft_count(Position& pos, int depth) {
  MoveStack moves[MaxMovesPerPosition];
  MoveStack* last = generate_moves(pos, moves);
  if (depth <= 1)
    return depth == 1 ? uint64_t(last - moves) : 1;
  StateInfo st;
  uint64_t nodes = 0;
  for (MoveStack* cur = moves; cur != last; cur++) {
    pos.do_move(cur->move, st);
    nodes += perft_count(pos, depth - 1);
    pos.undo_move(cur->move);
  }
  return nodes;
}
