#include <gtest/gtest.h>

#include "engine/core/movegen.h"
#include "tests/core/core_environment.h"
#include "tests/core/perft_data.h"

namespace {

uint64_t perft(Position& pos, int depth) {
  MoveStack moves[MaxMovesPerPosition];
  MoveStack* last = generate_moves(pos, moves);
  if (depth == 1)
    return uint64_t(last - moves);
  StateInfo st;
  uint64_t nodes = 0;
  for (MoveStack* cur = moves; cur != last; cur++) {
    pos.do_move(cur->move, st);
    nodes += perft(pos, depth - 1);
    pos.undo_move(cur->move);
  }
  return nodes;
}

TEST(Perft, KnownCountsOfTheReferencePositions) {
  const std::vector<PerftCase> cases = read_perft_cases("tests/core/data/perft.epd");
  ASSERT_GE(cases.size(), 6u);
  for (const PerftCase& c : cases) {
    Position pos(c.fen, 0);
    const std::string fenBefore = pos.to_fen();
    for (auto [depth, expected] : c.counts)
      EXPECT_EQ(perft(pos, depth), expected) << c.fen << " depth " << depth;
    EXPECT_EQ(pos.to_fen(), fenBefore);
  }
}

}  // namespace
