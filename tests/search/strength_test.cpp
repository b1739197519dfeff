// The strength model's choices over many fixed seeds: how often each rung takes what is
// there to take, and that every choice is a legal move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"
#include "engine/search/search_thread.h"
#include "engine/search/strength.h"

namespace {

constexpr int Seeds = 40;

// The ladder's rungs, weakest first.
std::vector<StrengthProfile> rungs() {
  std::vector<StrengthProfile> all;
  for (int i = 0; i < strength_rung_count(); ++i)
    all.push_back(strength_rung(i));
  return all;
}

std::string run(const std::string& line) { return UCI_Command().Execute(line); }

std::string bestmove(const std::string& reply) {
  const std::size_t at = reply.find("bestmove ");
  if (at == std::string::npos)
    return "";
  return reply.substr(at + 9, reply.find_first_of(" \n", at + 9) - at - 9);
}

std::string choice(const std::string& fen, int elo, int seed) {
  seed_strength(uint64_t(seed));
  run("position fen " + fen);
  return bestmove(run("go elo " + std::to_string(elo)));
}

// A row that never errs chooses alike from every seed: its one choice stands for them all.
int seeds_to_try(int elo) { return strength_profile(elo).errs() ? Seeds : 1; }

// How many of the seeds' choices end on the square.
int choices_to(const std::string& fen, int elo, const std::string& square) {
  const int tries = seeds_to_try(elo);
  int count = 0;
  for (int seed = 0; seed < tries; ++seed)
    count += choice(fen, elo, seed).substr(2, 2) == square;
  return count * (Seeds / tries);
}

// The side to move's value in centipawns by a full-strength search; mates count as 10 queens.
int full_strength_value(const std::string& fen, const std::string& moves) {
  run("position fen " + fen + (moves.empty() ? "" : " moves " + moves));
  const std::string reply = run("go depth 6");
  const std::size_t at = reply.rfind(" score ");
  std::istringstream score(reply.substr(at + 7));
  std::string kind;
  int value = 0;
  score >> kind >> value;
  return kind == "mate" ? (value > 0 ? 9000 : -9000) : value;
}

// How many of the seeds' choices lose 200 centipawns or more by the full-strength search.
int blunders(const std::string& fen, int elo) {
  const int before = full_strength_value(fen, "");
  std::map<std::string, int> after;
  const int tries = seeds_to_try(elo);
  int count = 0;
  for (int seed = 0; seed < tries; ++seed) {
    const std::string move = choice(fen, elo, seed);
    if (!after.count(move))
      after[move] = -full_strength_value(fen, move);
    count += before - after[move] >= 200;
  }
  return count * (Seeds / tries);
}

// White's knight on d4 attacked by the pawn on e5, once with the game level and once a rook behind.
const char* const KnightAttackedLevel = "rn4k1/p4ppp/8/4p3/3N4/8/P4PPP/R5K1 w - - 0 1";
const char* const KnightAttackedBehind = "rn4k1/p4ppp/8/4p3/3N4/8/P4PPP/6K1 w - - 0 1";
// Black's bishop on c5 attacked by the pawn on b4, the same two ways.
const char* const BishopAttackedLevel = "r3k2r/ppp2ppp/2n5/2b5/1P6/5N2/P1P2PPP/R1B1K2R b KQkq - 0 1";
const char* const BishopAttackedBehind = "r3k3/ppp2ppp/2n5/2b5/1P6/5N2/P1P2PPP/R1B1K2R b KQq - 0 1";

class Strength : public ::testing::Test {
protected:
  void SetUp() override {
    Application::initialize();
    run("ucinewgame");
    run("setoption name Clear Hash");
  }
};

// A row's own rating is that row, whole: the ladder measured the rows, and the game asks for them.
// Between two rows every column lies between theirs.
TEST(StrengthProfiles, ARowsRatingIsThatRowAndBetweenRowsABlend) {
  const auto columns = [](const StrengthProfile& p) {
    return std::vector<int>{p.depth,           p.depthWhenBehind,       p.book,          p.movePeekShare,
                            p.exchangePeekShare, p.noticeNatural,        p.noticeOther,   p.noiseCentipawns,
                            p.errorsKeptWhenBehind, p.blunderCheckWhenBehind};
  };
  for (int i = 0; i < strength_rung_count(); ++i) {
    const StrengthProfile& row = strength_rung(i);
    EXPECT_EQ(columns(strength_profile(row.elo)), columns(row)) << row.elo;
    if (i == 0)
      continue;
    const std::vector<int> below = columns(strength_rung(i - 1)), above = columns(row);
    const std::vector<int> between = columns(strength_profile((strength_rung(i - 1).elo + row.elo) / 2));
    for (size_t c = 0; c < between.size(); ++c)
      EXPECT_TRUE(between[c] >= std::min(below[c], above[c]) && between[c] <= std::max(below[c], above[c]))
          << "column " << c << " below " << row.elo;
  }
}

TEST_F(Strength, LowestRungSometimesOverlooksAHangingQueen) {
  // Black's queen on e5 stands undefended in front of the knight on f3.
  const std::string fen = "rnb1kbnr/pppp1ppp/8/4q3/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 0 3";
  const int taken = choices_to(fen, StrengthEloMin, "e5");
  EXPECT_GT(taken, 0);
  EXPECT_LT(taken, Seeds);
  for (const StrengthProfile& rung : rungs())
    EXPECT_TRUE(rung.errs() || choices_to(fen, rung.elo, "e5") == Seeds) << rung.elo;
}

TEST_F(Strength, EveryRungRecapturesInASimpleExchange) {
  const struct {
    const char* what;
    const char* fen;
    const char* square;
  } exchanges[] = {
      {"bishop took the knight on f3", "rn1qkbnr/ppp2ppp/3p4/4p3/4P3/3P1b2/PPP2PPP/RNBQKB1R w KQkq - 0 4", "f3"},
      {"knights traded on d4, the queen alone takes back", "r1bqkbnr/pppp1ppp/8/8/3nP3/8/PPP2PPP/RNBQKB1R w KQkq - 0 5",
       "d4"},
      {"pawns traded on d5", "rnbqkb1r/ppp2ppp/4pn2/3P4/3P4/2N5/PP2PPPP/R1BQKBNR b KQkq - 0 4", "d5"},
  };
  for (const auto& exchange : exchanges)
    for (const StrengthProfile& rung : rungs()) {
      // In all seeds where the model does not err (from "easy" up), in most below.
      const int least = rung.errs() ? Seeds / 2 + 1 : Seeds;
      EXPECT_GE(choices_to(exchange.fen, rung.elo, exchange.square), least) << exchange.what << " at " << rung.elo;
    }
}

// A piece attacked by a pawn, once with the game level and once a rook behind. A weak rung
// still gives pieces away when level; already behind, it must not throw more material away.
TEST_F(Strength, WeakRungsKeepFightingWhenBehind) {
  const struct {
    const char* what;
    const char* level;
    const char* behind;
  } positions[] = {
      {"white's knight on d4 attacked by the pawn on e5", KnightAttackedLevel, KnightAttackedBehind},
      {"black's bishop on c5 attacked by the pawn on b4", BishopAttackedLevel, BishopAttackedBehind},
  };
  for (const auto& p : positions) {
    EXPECT_GT(blunders(p.level, StrengthEloMin), 0) << p.what;
    // From "easy" up nothing is left to give away here; below, at most half as often as when
    // level, but for a rung that keeps most of its errors when behind (a beginner stays a
    // beginner): no more often than when level.
    for (const StrengthProfile& rung : rungs()) {
      const int share = rung.errorsKeptWhenBehind > 50 ? 1 : 2;
      EXPECT_LE(share * blunders(p.behind, rung.elo), blunders(p.level, rung.elo)) << p.what << " at " << rung.elo;
    }
  }
}

// A rung that steadies itself fully when behind keeps none of its misjudgement either: a move
// its search only proved no better than the best must not pass for it by chance, so every
// seed plays the same move there.
TEST_F(Strength, RungsSteadiedFullyWhenBehindChooseAlikeFromEverySeed) {
  const char* const behindPositions[] = {KnightAttackedBehind, BishopAttackedBehind};
  for (const char* fen : behindPositions)
    for (const StrengthProfile& rung : rungs()) {
      if (!rung.errs() || rung.errorsKeptWhenBehind)
        continue;
      // Each from an empty table, so that only the seed differs.
      auto fresh_choice = [&](int seed) {
        run("setoption name Clear Hash");
        return choice(fen, rung.elo, seed);
      };
      const std::string first = fresh_choice(0);
      for (int seed = 1; seed < 8; ++seed)
        EXPECT_EQ(fresh_choice(seed), first) << fen << " at " << rung.elo << ", seed " << seed;
    }
}

// The deepest iteration a search reply reports.
int deepest_iteration(const std::string& reply) {
  std::istringstream words(reply);
  int deepest = 0;
  for (std::string w; words >> w;)
    if (w == "depth" && words >> w)
      deepest = std::max(deepest, std::atoi(w.c_str()));
  return deepest;
}

// Level, a weak rung answers from its quick scores; a rook behind, it thinks as deep as its row
// says for that.
TEST_F(Strength, WeakRungsThinkDeeperOnlyWhenBehind) {
  for (const StrengthProfile& rung : rungs()) {
    seed_strength(1);
    run(std::string("position fen ") + KnightAttackedLevel);
    EXPECT_EQ(deepest_iteration(run("go elo " + std::to_string(rung.elo))), rung.depth) << rung.elo;
    run(std::string("position fen ") + KnightAttackedBehind);
    EXPECT_EQ(deepest_iteration(run("go elo " + std::to_string(rung.elo))), rung.depthWhenBehind) << rung.elo;
    EXPECT_GE(rung.depthWhenBehind, rung.depth) << rung.elo;
  }
}

TEST_F(Strength, EveryChoiceIsALegalMove) {
  const char* const positions[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "4k3/8/8/8/8/8/4q3/4K3 w - - 0 1",  // in check: only evasions
      "8/P6k/8/8/8/8/8/K7 w - - 0 1",     // a promotion
      "7k/8/8/8/8/8/6q1/7K w - - 0 1",    // the one legal move takes the queen
      "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
  };
  for (const char* fen : positions) {
    Position pos(0);
    ASSERT_TRUE(pos.from_fen(fen));
    for (const StrengthProfile& rung : rungs())
      for (int seed = 0; seed < std::min(8, seeds_to_try(rung.elo)); ++seed) {
        const std::string move = choice(fen, rung.elo, seed);
        EXPECT_TRUE(move_is_legal(pos, move_from_string(pos, move))) << fen << " at " << rung.elo << ": " << move;
      }
  }
}

// The rating counts only while the strength is limited: then the search is today's to the node.
TEST_F(Strength, UnlimitedStrengthSearchesAsWithoutTheModel) {
  const std::string fen = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
  auto search = [&fen]() {
    run("setoption name Clear Hash");
    main_thread().H.clear();
    run("position fen " + fen);
    const std::string reply = run("go depth 6");
    const std::size_t nodes = reply.rfind("info nodes ");
    return reply.substr(nodes, reply.find(" nps", nodes) - nodes) + " " + reply.substr(reply.rfind("bestmove "));
  };
  const std::string plain = search();
  use_desktop_options();
  run("setoption name UCI_Elo value " + std::to_string(StrengthEloMin));
  EXPECT_EQ(search(), plain);
  run("setoption name UCI_LimitStrength value true");
  seed_strength(1);
  EXPECT_NE(search(), plain);
  run("setoption name UCI_LimitStrength value false");
}

}  // namespace
