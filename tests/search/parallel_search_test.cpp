#include <gtest/gtest.h>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/protocol/search_option_values.h"
#include "engine/search/search.h"
#include "engine/search/search_io.h"
#include "engine/search/search_limits.h"
#include "engine/search/search_thread.h"

namespace {

const char* const Middlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";

class AnswerRecorder : public QuietSearchIo {
public:
  void best_move(Move move, Move) override {
    best = move;
    answers++;
  }

  Move best = MoveNone;
  int answers = 0;
};

bool is_legal(const Position& pos, Move move) {
  MoveStack moves[MaxMovesPerPosition];
  const MoveStack* last = generate_moves(pos, moves);
  for (const MoveStack* m = moves; m != last; ++m)
    if (m->move == move)
      return true;
  return false;
}

uint64_t searched_nodes(const Position& pos, const SearchLimits& limits, const SearchOptions& options) {
  AnswerRecorder caller;
  think(pos, limits, options, caller);
  return nodes_searched();
}

TEST(ParallelSearch, HelpersSearchAlongAndTheMainThreadAnswersOnce) {
  Application::initialize();
  const Position pos(Middlegame, 0);
  SearchLimits limits;
  limits.depth = 9;
  SearchOptions options = search_option_values();
  options.threads = 3;
  for (int run = 0; run < 3; ++run) {
    AnswerRecorder caller;
    think(pos, limits, options, caller);
    EXPECT_EQ(caller.answers, 1);
    EXPECT_TRUE(is_legal(pos, caller.best));
    // The helpers' nodes are counted with the main thread's.
    EXPECT_GT(nodes_searched(), main_thread().nodes.load());
  }
  EXPECT_EQ(thread_count(), 3);

  // Back to one thread: the main thread alone counts.
  options.threads = 1;
  const uint64_t nodes = searched_nodes(pos, limits, options);
  EXPECT_EQ(nodes, main_thread().nodes.load());
  EXPECT_EQ(thread_count(), 1);
}

}  // namespace
