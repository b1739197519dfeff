#include <gtest/gtest.h>

#include <string>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/protocol/go_command.h"
#include "engine/protocol/search_option_values.h"
#include "engine/search/search_caller.h"
#include "engine/search/search_limits.h"
#include "engine/search/search_thread.h"
#include "engine/search/think.h"
#include "engine/search/time_allocation.h"

namespace {

const char* const Middlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";

// Stands in for a GUI: counts the answers, may ask for the table to be cleared, and sends its
// one event once the search has looked for input that many times (or when it waits for one).
class ScriptedCaller : public QuietSearchCaller {
public:
  ScriptedCaller(InputEvent scripted, int pollsFirst, bool clearTable = false)
      : event(scripted), pollsBeforeEvent(pollsFirst), clearHash(clearTable) {}

  void best_move(Move move, Move) override {
    best = move;
    answers++;
  }
  bool attached() override { return true; }
  bool event_pending() override { return event != InputEvent::None && ++polls > pollsBeforeEvent; }
  InputEvent next_event() override {
    const InputEvent next = event;
    event = InputEvent::None;
    return next == InputEvent::None ? InputEvent::EndOfInput : next;
  }
  bool pressed(SearchButton button) override { return button == SearchButton::ClearHash && clearHash; }

  Move best = MoveNone;
  int answers = 0;

private:
  InputEvent event;
  int pollsBeforeEvent;
  int polls = 0;
  bool clearHash;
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
  ScriptedCaller caller(InputEvent::None, 0);
  think(pos, limits, options, caller);
  return nodes_searched();
}

TEST(ParallelSearch, HelpersSearchAlongAndTheMainThreadAnswersOnce) {
  Application::initialize();
  const Position pos(Middlegame, 0);
  SearchLimits limits;
  limits.depth = 7;
  SearchOptions options = search_option_values();
  options.threads = 3;
  for (int run = 0; run < 3; ++run) {
    ScriptedCaller caller(InputEvent::None, 0);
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

// A caller whose clock moves only when the search looks for input: the first look finds it lead
// milliseconds on, each later one step further. The time rules see the same times however fast
// the machine runs. Notes the last iteration begun.
class PolledClock : public QuietSearchCaller {
public:
  PolledClock(int lead, int step) : firstStep(lead), laterStep(step) {}

  int now() override { return time; }
  bool event_pending() override {
    time += polls++ == 0 ? firstStep : laterStep;
    return false;
  }
  void iteration(int depth) override { lastIteration = depth; }
  void best_move(Move move, Move) override { best = move; }
  bool pressed(SearchButton button) override { return button == SearchButton::ClearHash; }

  int time = 0;
  int lastIteration = 0;
  Move best = MoveNone;

private:
  int firstStep, laterStep;
  int polls = 0;
};

// A move far ahead of the rest ends the search once nearly all the main thread's nodes went
// into it. With a helper the search must end as it does alone, long before the clock's own rule
// (five eighths of the planned time). The helper's table entries shift the main thread's share
// a little from run to run (83-97 % at the first iteration the rule may end, 94 % alone; over 90 %
// from the next on), so a run with it may take that one iteration more.
TEST(ParallelSearch, EasyMoveEndsTheSearchWithAHelperAsAlone) {
  Application::initialize();
  // Black's queen hangs to the knight.
  const Position pos("rnb1kbnr/pppp1ppp/8/8/3qP3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 3", 0);
  SearchLimits limits;
  follow_desktop_conventions(limits);
  limits.time[White] = limits.time[Black] = 60000;
  SearchOptions options = search_option_values();
  options.hashMegabytes = 4;
  options.ownBook = false;
  options.ponder = false;
  const int planned = allocate_time(limits.time[White], 0, 0, false, options.moveOverhead).maxSearchTime;
  const auto search = [&](int threads) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    options.threads = threads;
    // From the first poll on, the easy-move rule's share of the time (a sixteenth at most) has
    // passed; the clock's own rule is hundreds of polls away.
    PolledClock clock(planned / 8, planned / 1000);
    main_thread().H.clear();
    think(pos, limits, options, clock);
    EXPECT_EQ(move_to_string(clock.best), "f3d4");
    EXPECT_LT(clock.time, planned / 2);
    return clock.lastIteration;
  };
  const int alone = search(1);
  for (int run = 0; run < 3; ++run) {
    const int withHelper = search(2);
    EXPECT_GE(withHelper, alone);
    EXPECT_LE(withHelper, alone + 1);
  }
}

enum class Go { Depth, MoveTime, Nodes, InfiniteThenStop, PonderThenPonderhit, InfiniteThenQuit };

struct GoCase {
  const char* name;
  Go go;
};

const GoCase GoCases[] = {
    {"go depth", Go::Depth},
    {"go movetime", Go::MoveTime},
    {"go nodes", Go::Nodes},
    {"go infinite, stop", Go::InfiniteThenStop},
    {"go ponder, ponderhit", Go::PonderThenPonderhit},
    {"go infinite, quit", Go::InfiniteThenQuit},
};

struct PositionCase {
  const char* name;
  const char* fen;
  bool hasMove;
};

const PositionCase PositionCases[] = {
    {"opening", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true},
    {"middlegame", Middlegame, true},
    {"endgame", "8/5pk1/6p1/8/3P4/6P1/5PK1/8 w - - 0 1", true},
    {"mate in 2", "7k/8/8/8/8/8/R7/1R5K w - - 0 1", true},
    {"one legal move", "7k/8/8/8/8/8/6q1/7K w - - 0 1", true},
    {"stalemated", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", false},
    {"checkmated", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", false},
};

// The standalone program's search for the case; its event, if any, comes after a few polls.
SearchLimits limits_for(Go go) {
  SearchLimits limits;
  follow_desktop_conventions(limits);
  switch (go) {
    case Go::Depth: limits.depth = 5; break;
    case Go::MoveTime: limits.moveTime = 20; break;
    case Go::Nodes: limits.nodes = 2000; break;
    case Go::InfiniteThenStop:
    case Go::InfiniteThenQuit: limits.infinite = true; break;
    case Go::PonderThenPonderhit:
      limits.ponder = true;
      limits.time[White] = limits.time[Black] = 200;
      break;
  }
  return limits;
}

InputEvent event_of(Go go) {
  switch (go) {
    case Go::InfiniteThenStop: return InputEvent::Stop;
    case Go::PonderThenPonderhit: return InputEvent::PonderHit;
    case Go::InfiniteThenQuit: return InputEvent::QuitProgram;
    default: return InputEvent::None;
  }
}

// Every kind of search of every kind of position, the thread count changing from search to
// search: one answer, legal (none at all where there is no move), helpers' nodes counted.
TEST(ParallelSearch, EverySearchAnswersOnceWhateverTheThreadCount) {
  Application::initialize();
  SearchOptions options = search_option_values();
  options.hashMegabytes = 4;
  options.ownBook = false;  // the searches themselves are under test
  const int threadCounts[] = {2, 4};
  uint64_t helperNodes[2] = {0, 0};
  for (const PositionCase& p : PositionCases)
    for (const GoCase& g : GoCases)
      for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(std::string(p.name) + ", " + g.name + ", threads " + std::to_string(threadCounts[t]));
        const Position pos(p.fen, 0);
        options.threads = threadCounts[t];
        ScriptedCaller caller(event_of(g.go), 10);
        const bool quit = !think(pos, limits_for(g.go), options, caller);
        EXPECT_EQ(thread_count(), threadCounts[t]);
        EXPECT_EQ(caller.answers, 1);
        if (p.hasMove)
          EXPECT_TRUE(is_legal(pos, caller.best));
        else
          EXPECT_EQ(caller.best, MoveNone);
        EXPECT_EQ(quit, g.go == Go::InfiniteThenQuit);
        const uint64_t mainNodes = main_thread().nodes.load();
        ASSERT_GE(nodes_searched(), mainNodes);
        helperNodes[t] += nodes_searched() - mainNodes;
      }
  EXPECT_GT(helperNodes[0], 0u);
  EXPECT_GT(helperNodes[1], 0u);
}

// Hears the lines a search reports, bounds included (a GUI shows the last one as the best
// line), and its answer.
class LineRecorder : public QuietSearchCaller {
public:
  void pv_line(int, int depth, Value, ValueBound, const Move pv[]) override {
    depthFellBack |= depth < lastDepth;
    lastDepth = depth;
    lastMove = pv[0];
  }
  void best_move(Move move, Move) override { best = move; }

  int lastDepth = 0;
  bool depthFellBack = false;
  Move lastMove = MoveNone;
  Move best = MoveNone;
};

// Helpers skip depths and may complete the last one first, their line then played: the depths
// reported never fall back, the last line is of the depth asked for, never deeper, and its
// move is the one played.
TEST(ParallelSearch, ASearchToADepthEndsWithThatDepthsLineWhicheverThreadFinished) {
  Application::initialize();
  SearchOptions options = search_option_values();
  options.hashMegabytes = 4;
  options.ownBook = false;
  SearchLimits limits;
  follow_desktop_conventions(limits);
  limits.depth = 9;
  for (const PositionCase& p : PositionCases) {
    if (!p.hasMove)
      continue;
    for (int threads : {2, 4, 8}) {
      SCOPED_TRACE(std::string(p.name) + ", threads " + std::to_string(threads));
      options.threads = threads;
      const Position pos(p.fen, 0);
      LineRecorder caller;
      think(pos, limits, options, caller);
      EXPECT_EQ(caller.lastDepth, limits.depth);
      EXPECT_FALSE(caller.depthFellBack);
      EXPECT_EQ(caller.best, caller.lastMove);
      EXPECT_TRUE(is_legal(pos, caller.best));
    }
  }
}

// One thread after four searches exactly as one thread always has, from a cleared table.
TEST(ParallelSearch, OneThreadAfterFourSearchesAsAFreshOne) {
  Application::initialize();
  SearchOptions options = search_option_values();
  options.hashMegabytes = 4;
  SearchLimits limits;
  follow_desktop_conventions(limits);
  limits.depth = 7;
  const Position pos(Middlegame, 0);
  const auto search = [&](int threads) {
    options.threads = threads;
    // Emptied tables, as bench has them: the root's quick scores use the history before the search clears it.
    ScriptedCaller caller(InputEvent::None, 0, true);
    main_thread().H.clear();
    think(pos, limits, options, caller);
    return nodes_searched();
  };
  const uint64_t fresh = search(1);
  search(4);
  EXPECT_EQ(search(1), fresh);
  EXPECT_EQ(main_thread().nodes.load(), fresh);
}

}  // namespace
