#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "engine/protocol/engine_front.h"
#include "engine/search/strength.h"
#include "tests/protocol/answer_of_copy.h"

namespace {

// Fixed for every search: the weak levels' errors draw from it.
constexpr uint64_t StrengthSeed = 20261219;

// The move after the last "bestmove" and the count after the last " nodes ": what was chosen
// and how much was searched for it, which differ between two runs only if the searches did.
std::string move_and_nodes(const std::string& reply) {
  const size_t best = reply.rfind("bestmove ");
  const size_t nodes = reply.rfind(" nodes ");
  if (best == std::string::npos || nodes == std::string::npos)
    return "no answer in: " + reply;
  const auto word = [&](size_t from) { return reply.substr(from, reply.find_first_of(" \n", from) - from); };
  return word(best + 9) + " after " + word(nodes + 7) + " nodes";
}

std::string best_move(const std::string& reply) {
  const std::string choice = move_and_nodes(reply);
  return choice.substr(0, choice.find(' '));
}

// Polls as the game's frame loop does, until the answer is in.
std::string reply_in_background(const std::string& line) {
  begin_engine_reply(line);
  std::string reply;
  for (EngineWork work; (work = poll_engine_reply(reply)) != EngineWork::Answered;) {
    EXPECT_EQ(work, EngineWork::Running) << line;
    if (work != EngineWork::Running)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return reply;
}

// A game's worth of the engine's moves at the game's levels (full-strength depths, and the
// strength model's seeded errors), each search warming the tables for the next as in play.
std::string play_searches(std::string (*ask)(const std::string&)) {
  const char* const positions[] = {
      "position startpos",
      "position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6",
      "position fen r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N2N2/PP2BPPP/R2QKB1R w KQ - 0 9",
      "position fen 8/5pk1/6p1/3R4/7P/6P1/r4PK1/8 b - - 0 40",
  };
  const char* const searches[] = {"go depth 2", "go depth 6", "go elo 400", "go elo 800", "go elo 1200"};
  std::ostringstream choices;
  seed_strength(StrengthSeed);
  for (const char* position : positions)
    for (const char* search : searches) {
      engine_reply(position);
      choices << position << ", " << search << ": " << move_and_nodes(ask(search)) << "\n";
    }
  return choices.str();
}

class EngineFront : public ::testing::Test {
protected:
  void SetUp() override {
    start_engine();
    engine_reply("ucinewgame");
  }
  void TearDown() override { stop_engine_reply(); }
};

TEST_F(EngineFront, BackgroundSearchesAnswerAsBlockingOnes) {
  const std::string blocking = AnswerOfCopy([] { return play_searches(engine_reply); });
  EXPECT_EQ(play_searches(reply_in_background), blocking);
  EXPECT_EQ(blocking.find("no answer"), std::string::npos) << blocking;
}

TEST_F(EngineFront, PollsAreIdleUnlessALineIsBegun) {
  std::string reply = "kept";
  EXPECT_EQ(poll_engine_reply(reply), EngineWork::Idle);
  EXPECT_EQ(reply, "kept");
  EXPECT_EQ(reply_in_background("isready"), "readyok\n");
  EXPECT_EQ(poll_engine_reply(reply), EngineWork::Idle) << "an answer is taken once";
  stop_engine_reply();  // nothing begun: nothing to stop
  EXPECT_EQ(poll_engine_reply(reply), EngineWork::Idle);
}

// Only "stop" ends an infinite search: each way of ending one must reach it (or the test
// hangs), at once or mid-search, and leave an engine that answers the next search.
TEST_F(EngineFront, EveryOtherCallStopsTheSearchCleanly) {
  const std::string position = "position startpos moves d2d4 g8f6";
  const struct {
    const char* how;
    void (*end)();
  } endings[] = {
      {"stop", [] { stop_engine_reply(); }},
      {"another line", [] { EXPECT_EQ(engine_reply("isready"), "readyok\n"); }},
      {"another search begun", [] { begin_engine_reply("go depth 1"); }},
  };
  for (const auto& ending : endings)
    for (int runFor : {0, 30}) {
      engine_reply(position);
      begin_engine_reply("go infinite");
      std::this_thread::sleep_for(std::chrono::milliseconds(runFor));
      std::string reply;
      EXPECT_EQ(poll_engine_reply(reply), EngineWork::Running) << ending.how;
      ending.end();
      stop_engine_reply();
      EXPECT_EQ(poll_engine_reply(reply), EngineWork::Idle) << ending.how << ": a stopped search answers nothing";
      engine_reply(position);
      const std::string legal = " " + engine_reply("legalmoves");
      const std::string move = best_move(engine_reply("go depth 4"));
      EXPECT_NE(legal.find(" " + move), std::string::npos) << ending.how << " after " << runFor << " ms: " << move;
    }
}

}  // namespace
