// Strength ladder calibration: places every rung of the engine's strength table (UCI_Elo with
// UCI_LimitStrength) on one rating scale. Neighbouring rungs play matches, one rung plays an
// anchor engine of published rating, and the differences are chained from the anchored rung;
// below the anchor the scale is carried down by the neighbour matches alone. A reference
// search of the engine at full strength judges every move of the ladder's games: a move loses
// what its own search (searchmoves) scores below the reference's best, both to the same depth
// from the same position, so the reference's horizon is not charged to the mover. Printed:
// average loss, blunder shares (loss >= 200 cp) overall, when balanced and when 300 cp behind.
// Usage: strength_ladder [--games N] [--anchor PATH] [--anchor-rating R] [--anchor-rung ELO]
//                        [--anchor-games N] [--clock-base MS] [--clock-increment MS] (the anchor's)
//                        [--top-rung ELO]
//                        [--ladder-clock-base MS] [--ladder-clock-increment MS]
//                        [--random-plies N] [--ply-cap N] [--reference-depth D] [--seed N] [--jobs N]
//                        [--engine PATH]
// The anchor speaks the xboard protocol (fairymax, phalanx). With --anchor-games 0 no anchor is
// played: the anchored rung stands at --anchor-rating (an earlier run's figure). --top-rung
// plays only the rungs up to that one, to re-measure the lower ladder alone. Run from the
// project root.
// A game cut by the ply cap is won by a side the referee finds 5 pawns ahead, else drawn.
// Prints one line per game set and the Markdown table for the README at the end.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/protocol/application.h"
#include "engine/search/strength.h"
#include "tools/soak/game_record.h"
#include "tools/soak/match_score.h"
#include "tools/soak/referee_signals.h"
#include "tools/soak/uci_process.h"

namespace {

struct Options {
  int games = 60;
  std::string engine = SOAK_ENGINE_PATH;
  std::string anchor = "/usr/games/fairymax";
  // Fairy-Max's manual page: micro-Max, which it derives from, rates about 2050 on the CCRL list.
  int anchorRating = 2050;
  // The depth-5 row, the game's "normal": the row nearest an even score against fairymax.
  int anchorRung = 2300;
  int anchorGames = 60;
  // The highest rung played; 0 is the whole ladder.
  int topRung = 0;
  // The anchor's games; the rungs among themselves get a clock long enough never to cut their
  // depth, so that they play as the game plays them.
  int clockBase = 10000;
  int clockIncrement = 100;
  int ladderClockBase = 600000;
  int ladderClockIncrement = 1000;
  int randomPlies = 4;
  int referenceDepth = 8;
  unsigned seed = 1;
  // Matches played at once, each by its own engines and referee.
  int jobs = 1;
  int plyCap = 300;
};

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr,
               "strength_ladder: %s\nusage: strength_ladder [--games N] [--anchor PATH] [--anchor-rating R] "
               "[--anchor-rung ELO] [--anchor-games N] [--top-rung ELO] [--clock-base MS] [--clock-increment MS] "
               "[--ladder-clock-base MS] [--ladder-clock-increment MS] "
               "[--random-plies N] [--ply-cap N] [--reference-depth D] [--seed N] [--jobs N] [--engine PATH]\n",
               problem.c_str());
  std::exit(2);
}

int number(const std::string& text, const std::string& option) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end || v < 0 || v > 1000000000)
    usage("bad value for " + option + ": " + text);
  return int(v);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (i + 1 >= argc)
      usage("missing value after " + name);
    const std::string value = argv[i + 1];
    if (name == "--games") o.games = number(value, name);
    else if (name == "--engine") o.engine = value;
    else if (name == "--anchor") o.anchor = value;
    else if (name == "--anchor-rating") o.anchorRating = number(value, name);
    else if (name == "--anchor-rung") o.anchorRung = number(value, name);
    else if (name == "--anchor-games") o.anchorGames = number(value, name);
    else if (name == "--top-rung") o.topRung = number(value, name);
    else if (name == "--clock-base") o.clockBase = number(value, name);
    else if (name == "--clock-increment") o.clockIncrement = number(value, name);
    else if (name == "--ladder-clock-base") o.ladderClockBase = number(value, name);
    else if (name == "--ladder-clock-increment") o.ladderClockIncrement = number(value, name);
    else if (name == "--random-plies") o.randomPlies = number(value, name);
    else if (name == "--reference-depth") o.referenceDepth = number(value, name);
    else if (name == "--seed") o.seed = unsigned(number(value, name));
    else if (name == "--jobs") o.jobs = std::max(1, number(value, name));
    else if (name == "--ply-cap") o.plyCap = std::max(1, number(value, name));
    else usage("unknown option " + name);
  }
  return o;
}

// What a reply line of either protocol says after the word, or empty.
std::string word_after(const std::string& line, const std::string& word) {
  std::istringstream in(line);
  for (std::string w; in >> w;)
    if (w == word && in >> w)
      return w;
  return "";
}

// One side of a game: a rung of the ladder (UCI) or the anchor (xboard).
class Player {
public:
  virtual ~Player() = default;
  virtual std::string name() const = 0;
  virtual void new_game() = 0;
  // The move for the game so far; own and other clock in ms. Empty when none came.
  virtual std::string move(const GameRecord& record, int ownMs, int otherMs, int incrementMs) = 0;
  // Nodes of the last search, 0 for a book move or an engine that does not say.
  long long lastNodes = 0;
};

constexpr int ReplyTimeoutMs = 120000;

class Rung : public Player {
public:
  Rung(const std::string& path, int elo) : process(path), rating(elo) {
    std::string line;
    process.send("uci");
    process.wait_for("uciok", line, ReplyTimeoutMs);
    process.send("setoption name UCI_LimitStrength value true");
    process.send("setoption name UCI_Elo value " + std::to_string(elo));
  }
  std::string name() const override { return "UCI_Elo " + std::to_string(rating); }
  void new_game() override {
    std::string line;
    process.send("ucinewgame");
    process.send("isready");
    process.wait_for("readyok", line, ReplyTimeoutMs);
  }
  std::string move(const GameRecord& record, int ownMs, int otherMs, int incrementMs) override {
    const bool white = record.position().side_to_move() == White;
    process.send(record.ply() ? "position startpos moves " + record.move_text() : "position startpos");
    process.send("go wtime " + std::to_string(white ? ownMs : otherMs) + " btime " +
                 std::to_string(white ? otherMs : ownMs) + " winc " + std::to_string(incrementMs) + " binc " +
                 std::to_string(incrementMs));
    lastNodes = 0;
    std::string line;
    while (process.read_line(line, ReplyTimeoutMs) == UciProcess::Line) {
      const std::string nodes = word_after(line, "nodes");
      if (!nodes.empty())
        lastNodes = std::atoll(nodes.c_str());
      if (line.rfind("bestmove ", 0) == 0)
        return word_after(line, "bestmove");
    }
    return "";
  }

private:
  UciProcess process;
  int rating;
};

// An xboard engine, kept in force mode except while it thinks, so that it never moves unasked.
class XboardAnchor : public Player {
public:
  explicit XboardAnchor(const std::string& path) : process(path), program(path.substr(path.find_last_of('/') + 1)) {
    std::string line;
    process.send("xboard");
    process.send("protover 2");
    while (process.read_line(line, 2000) == UciProcess::Line && line.find("done=1") == std::string::npos) {
    }
  }
  std::string name() const override { return program; }
  void new_game() override {
    played = 0;
    process.send("new");
    process.send("force");
  }
  void set_clock(int baseMs, int incrementMs) {
    char level[64];
    std::snprintf(level, sizeof level, "level 0 %d:%02d %g", baseMs / 60000, baseMs / 1000 % 60,
                  incrementMs / 1000.0);
    process.send(level);
  }
  std::string move(const GameRecord& record, int ownMs, int otherMs, int) override {
    std::istringstream moves(record.move_text());
    std::string m;
    for (int i = 0; moves >> m; ++i)
      if (i >= played)
        process.send(m);
    process.send("time " + std::to_string(ownMs / 10));
    process.send("otim " + std::to_string(otherMs / 10));
    process.send("go");
    std::string line;
    while (process.read_line(line, ReplyTimeoutMs) == UciProcess::Line)
      if (line.rfind("move ", 0) == 0) {
        process.send("force");
        played = record.ply() + 1;
        return word_after(line, "move");
      }
    return "";
  }

private:
  UciProcess process;
  std::string program;
  int played = 0;
};

// The engine at full strength as the judge: each position's value for the side to move.
class Referee {
public:
  Referee(const std::string& path, int searchDepth) : process(path), depth(searchDepth) {
    std::string line;
    process.send("uci");
    process.wait_for("uciok", line, ReplyTimeoutMs);
  }
  // Centipawns, mates as +-ValueCap; with `only`, the value of that move alone.
  int value(const std::string& moves, const std::string& only = "") {
    process.send(moves.empty() ? "position startpos" : "position startpos moves " + moves);
    process.send("go depth " + std::to_string(depth) + (only.empty() ? "" : " searchmoves " + only));
    std::string line;
    int cp = 0;
    while (process.read_line(line, ReplyTimeoutMs) == UciProcess::Line && line.rfind("bestmove", 0) != 0) {
      const std::string centipawns = word_after(line, "cp"), mate = word_after(line, "mate");
      if (!centipawns.empty())
        cp = std::clamp(std::atoi(centipawns.c_str()), -ValueCap, ValueCap);
      else if (!mate.empty())
        cp = std::atoi(mate.c_str()) > 0 ? ValueCap : -ValueCap;
    }
    return cp;
  }
  static constexpr int ValueCap = 1500;

private:
  UciProcess process;
  int depth;
};

// The human-likeness figures of one rung, from the referee's values.
struct MoveQuality {
  long moves = 0;
  long long loss = 0;
  long blunders = 0;
  long balanced = 0, balancedBlunders = 0;
  long behind = 0, behindBlunders = 0;
  // Already down in material (pieces counted P1 N3 B3 R5 Q9): behind as the player sees it,
  // with no tactic pending that only the referee sees.
  long materialBehind = 0, materialBehindBlunders = 0;
  // Nodes per move on the same positions for every rung, past the opening.
  long searched = 0;
  long long nodes = 0;

  // Positions this far from level are decided: every move there loses little or everything, and
  // the referee's values are capped, so they are left out of the figures.
  static constexpr int Blunder = 200, Behind = -300, Balanced = 100, Decided = 1000, MaterialBehind = -3;

  void merge(const MoveQuality& q) {
    moves += q.moves;
    loss += q.loss;
    blunders += q.blunders;
    balanced += q.balanced;
    balancedBlunders += q.balancedBlunders;
    behind += q.behind;
    behindBlunders += q.behindBlunders;
    materialBehind += q.materialBehind;
    materialBehindBlunders += q.materialBehindBlunders;
  }

  void add(int before, int played, int materialBalance) {
    if (std::abs(before) >= Decided)
      return;
    const int lost = std::max(0, before - played);
    moves++;
    loss += lost;
    blunders += lost >= Blunder;
    if (materialBalance <= MaterialBehind) {
      materialBehind++;
      materialBehindBlunders += lost >= Blunder;
    }
    if (before <= Behind) {
      behind++;
      behindBlunders += lost >= Blunder;
    } else if (std::abs(before) <= Balanced) {
      balanced++;
      balancedBlunders += lost >= Blunder;
    }
  }
};

double share(long part, long whole) { return whole ? 100.0 * part / whole : 0.0; }

struct MatchResult {
  int upper;  // index of the stronger rung, or -1 for the anchor
  int lower;
  MatchScore score;  // from the upper side's view
  // How the drawn games ended, by name, and the games won by adjudication.
  std::map<std::string, int> draws;
  int adjudicated = 0;

  std::string endings_text() const {
    std::string text;
    for (const auto& [how, count] : draws)
      text += (text.empty() ? "" : ", ") + std::to_string(count) + " by " + how;
    return (text.empty() ? "" : " (draws: " + text + ")") +
        (adjudicated ? " (won by adjudication: " + std::to_string(adjudicated) + ")" : "");
  }
};

std::vector<Move> random_opening(int plies, std::mt19937& rng) {
  GameRecord record;
  std::vector<Move> opening;
  const int count = std::uniform_int_distribution<int>(0, plies)(rng);
  for (int i = 0; i < count && record.outcome() == GameRecord::Ongoing; ++i) {
    const std::vector<Move> moves = record.legal_moves();
    opening.push_back(moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)]);
    record.play(opening.back());
  }
  return opening;
}

// Plays one game; players[0] has white. Returns the result from white's view (1, 0.5, 0) and
// the moves played, for the referee.
double play(Player* players[2], const std::vector<Move>& opening, const Options& o, int clockBase,
            int clockIncrement, std::string& moves, const char*& how) {
  GameRecord record;
  for (Move m : opening)
    record.play(m);
  for (int i = 0; i < 2; ++i)
    players[i]->new_game();
  int clocks[2] = {clockBase, clockBase};
  for (;;) {
    const GameRecord::Outcome outcome = record.outcome();
    const Color mover = record.position().side_to_move();
    moves = record.move_text();
    if (outcome == GameRecord::Checkmate) {
      how = "mate";
      return mover == White ? 0.0 : 1.0;
    }
    if (outcome != GameRecord::Ongoing || record.ply() >= o.plyCap) {
      how = outcome == GameRecord::Ongoing ? "ply cap" : outcome_name(outcome);
      return 0.5;
    }
    Player& p = *players[mover];
    const auto started = std::chrono::steady_clock::now();
    const std::string text = p.move(record, clocks[mover], clocks[opposite_color(mover)], clockIncrement);
    clocks[mover] -= int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               started).count());
    const Move m = record.legal_move(text);
    if (m == MoveNone || clocks[mover] < 0) {
      how = m == MoveNone ? "illegal or no move" : "time";
      std::printf("  %s lost by %s at ply %d (move \"%s\")\n", p.name().c_str(), how, record.ply(), text.c_str());
      return mover == White ? 0.0 : 1.0;
    }
    clocks[mover] += clockIncrement;
    record.play(m);
  }
}

// A game cut by the ply cap goes to the side the referee finds a rook or more ahead: the weak
// rungs often cannot mate a defender who keeps their pieces, and such a game is not a draw.
constexpr int AdjudicationCentipawns = 500;

double adjudicated(Referee& referee, const std::string& moves, double white, const char*& how) {
  if (std::strcmp(how, "ply cap") != 0)
    return white;
  const int value = referee.value(moves);
  if (std::abs(value) < AdjudicationCentipawns)
    return white;
  how = "adjudication";
  const bool whiteToMove = std::count(moves.begin(), moves.end(), ' ') % 2 == 1;
  return (value > 0) == whiteToMove ? 1.0 : 0.0;
}

// The side to move's material minus the other side's, in pawns.
int material_balance(const Position& pos) {
  static constexpr int Pawns[] = {0, 1, 3, 3, 5, 9};
  const Color us = pos.side_to_move();
  int balance = 0;
  for (int pt = Pawn; pt <= Queen; ++pt)
    balance += Pawns[pt] * (pos.piece_count(us, PieceType(pt)) - pos.piece_count(opposite_color(us), PieceType(pt)));
  return balance;
}

// The referee's verdict on every move of a game, credited to the rung that played it.
void judge(Referee& referee, const std::string& moves, const int rungOf[2], std::vector<MoveQuality>& quality,
           int openingPlies) {
  std::vector<std::string> words;
  std::istringstream in(moves);
  for (std::string w; in >> w;)
    words.push_back(w);
  std::string prefix;
  GameRecord record;
  for (size_t i = 0; i < words.size(); ++i) {
    const int rung = rungOf[i % 2];
    if (i >= size_t(openingPlies) && rung >= 0) {
      const int best = referee.value(prefix);
      quality[size_t(rung)].add(best, referee.value(prefix, words[i]), material_balance(record.position()));
    }
    prefix += (prefix.empty() ? "" : " ") + words[i];
    record.play(record.legal_move(words[i]));
  }
}

// Positions past any rung's book, taken from the games, on which every rung's search is counted.
constexpr int NodeSamplePlies[] = {16, 30, 50};
constexpr size_t MaxNodeSamples = 150;

void add_node_samples(const std::string& moves, std::vector<std::string>& samples) {
  std::istringstream in(moves);
  std::string prefix, word;
  for (int ply = 0; in >> word && samples.size() < MaxNodeSamples; ++ply) {
    if (std::find(std::begin(NodeSamplePlies), std::end(NodeSamplePlies), ply) != std::end(NodeSamplePlies))
      samples.push_back(prefix);
    prefix += (prefix.empty() ? "" : " ") + word;
  }
}

void count_nodes(const Options& o, int rung, const std::vector<std::string>& samples, MoveQuality& q) {
  Rung player(o.engine, strength_rung(rung).elo);
  player.new_game();
  for (const std::string& moves : samples) {
    GameRecord record;
    std::istringstream in(moves);
    for (std::string word; in >> word;)
      record.play(record.legal_move(word));
    player.move(record, o.ladderClockBase, o.ladderClockBase, o.ladderClockIncrement);
    q.searched++;
    q.nodes += player.lastNodes;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  catch_referee_signals();
  Application::initialize();
  auto rung_of = [](int elo, const std::string& option) {
    for (int r = 0; r < strength_rung_count(); ++r)
      if (strength_rung(r).elo == elo)
        return r;
    usage(option + " " + std::to_string(elo) + " is no rung of the table");
  };
  const int rungs = o.topRung ? rung_of(o.topRung, "--top-rung") + 1 : strength_rung_count();
  const int anchored = rung_of(o.anchorRung, "--anchor-rung");
  if (anchored >= rungs)
    usage("--anchor-rung is above --top-rung");
  const bool anchorPlayed = o.anchorGames > 0;
  std::printf("strength_ladder: %d rungs, %d games per neighbour match, %d anchor games, clock %d ms + %d ms, "
              "random plies 0-%d, ply cap %d, reference depth %d, seed %u, jobs %d\n",
              rungs, o.games, o.anchorGames, o.clockBase, o.clockIncrement, o.randomPlies, o.plyCap, o.referenceDepth,
              o.seed, o.jobs);
  std::fflush(stdout);

  std::vector<MoveQuality> quality(static_cast<size_t>(rungs));
  std::vector<int> gamesOf(size_t(rungs), 0);
  std::vector<std::string> nodeSamples;
  std::mutex shared;

  // The anchor's match, then the neighbour matches from the top down (the slow ones first);
  // each opening is played twice, colours swapped. Each match draws its openings from its own
  // seed, so the games do not depend on how the jobs share the work.
  std::vector<MatchResult> matches;
  if (anchorPlayed)
    matches.push_back({anchored, -1, {}, {}, 0});
  for (int r = rungs - 1; r > 0; --r)
    matches.push_back({r, r - 1, {}, {}, 0});
  auto run_match = [&](MatchResult& result, unsigned seed) {
    const int upper = result.upper, lower = result.lower;
    const int games = lower >= 0 ? o.games : o.anchorGames;
    std::mt19937 rng(seed);
    Referee referee(o.engine, o.referenceDepth);
    std::unique_ptr<Player> a(new Rung(o.engine, strength_rung(upper).elo));
    std::unique_ptr<Player> b;
    if (lower >= 0)
      b.reset(new Rung(o.engine, strength_rung(lower).elo));
    else {
      auto* anchor = new XboardAnchor(o.anchor);
      anchor->set_clock(o.clockBase, o.clockIncrement);
      b.reset(anchor);
    }
    std::vector<Move> opening;
    for (int g = 0; g < games && !stop_requested(); ++g) {
      if (g % 2 == 0)
        opening = random_opening(o.randomPlies, rng);
      Player* players[2] = {g % 2 ? b.get() : a.get(), g % 2 ? a.get() : b.get()};
      std::string moves;
      const char* how = "";
      const double white = adjudicated(
          referee, moves,
          lower >= 0 ? play(players, opening, o, o.ladderClockBase, o.ladderClockIncrement, moves, how)
                     : play(players, opening, o, o.clockBase, o.clockIncrement, moves, how),
          how);
      const double forA = g % 2 ? 1.0 - white : white;
      (forA == 1.0 ? result.score.wins : forA == 0.0 ? result.score.losses : result.score.draws)++;
      if (forA == 0.5)
        result.draws[how]++;
      else if (std::strcmp(how, "adjudication") == 0)
        result.adjudicated++;
      const int rungOf[2] = {g % 2 ? lower : upper, g % 2 ? upper : lower};
      std::vector<MoveQuality> judged(quality.size());
      judge(referee, moves, rungOf, judged, int(opening.size()));
      const std::lock_guard<std::mutex> lock(shared);
      for (size_t r = 0; r < quality.size(); ++r)
        quality[r].merge(judged[r]);
      add_node_samples(moves, nodeSamples);
      for (int side = 0; side < 2; ++side)
        if (rungOf[side] >= 0)
          gamesOf[size_t(rungOf[side])]++;
      if ((g + 1) % 10 == 0) {
        std::printf("... %s vs %s after %d games: %s\n", a->name().c_str(), b->name().c_str(), g + 1,
                    match_summary(result.score).c_str());
        std::fflush(stdout);
      }
    }
    const std::lock_guard<std::mutex> lock(shared);
    std::printf("MATCH %s vs %s: %s%s\n", a->name().c_str(), b->name().c_str(), match_summary(result.score).c_str(),
                result.endings_text().c_str());
    std::fflush(stdout);
  };
  std::atomic<size_t> nextMatch{0};
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j)
    workers.emplace_back([&]() {
      for (size_t m; (m = nextMatch++) < matches.size() && !stop_requested();)
        run_match(matches[m], o.seed + unsigned(m));
    });
  for (std::thread& worker : workers)
    worker.join();
  if (stop_requested()) {
    std::printf("stopped early on request: no scale\n");
    return 1;
  }
  for (int r = 0; r < rungs; ++r)
    count_nodes(o, r, nodeSamples, quality[size_t(r)]);

  // The scale: the anchored rung from its match, the others chained through their neighbours.
  // A clean sweep measures no finite difference: it counts as half a point less (a bound).
  auto difference = [](const MatchScore& m, bool& bound) {
    MatchScore s = m;
    bound = s.losses == 0 && s.draws == 0 ? (s.wins > 0) : s.wins == 0 && s.draws == 0;
    if (bound) {
      s.draws += 1;
      (s.wins ? s.wins : s.losses) -= 1;
    }
    return estimate_elo(s);
  };
  std::vector<double> rating(size_t(rungs), 0), margin(size_t(rungs), 0);
  std::vector<bool> bounded(size_t(rungs), false);
  const MatchScore anchorScore = anchorPlayed ? matches.front().score : MatchScore{};
  bool bound = false;
  const EloEstimate anchorGap = anchorPlayed ? difference(anchorScore, bound) : EloEstimate{0, 0};
  rating[size_t(anchored)] = o.anchorRating + anchorGap.elo;
  margin[size_t(anchored)] = anchorGap.margin;
  bounded[size_t(anchored)] = bound;
  auto step = [&](int upper) {
    for (const MatchResult& m : matches)
      if (m.upper == upper && m.lower == upper - 1)
        return m;
    return MatchResult{upper, upper - 1, {}, {}, 0};
  };
  for (int r = anchored + 1; r < rungs; ++r) {
    const EloEstimate e = difference(step(r).score, bound);
    rating[size_t(r)] = rating[size_t(r - 1)] + e.elo;
    margin[size_t(r)] = std::hypot(margin[size_t(r - 1)], e.margin);
    bounded[size_t(r)] = bounded[size_t(r - 1)] || bound;
  }
  for (int r = anchored - 1; r >= 0; --r) {
    const EloEstimate e = difference(step(r + 1).score, bound);
    rating[size_t(r)] = rating[size_t(r + 1)] - e.elo;
    margin[size_t(r)] = std::hypot(margin[size_t(r + 1)], e.margin);
    bounded[size_t(r)] = bounded[size_t(r + 1)] || bound;
  }

  std::printf("\n| UCI_Elo | depth | measured rating | 95%% interval | games | score vs rung below | anchors |\n"
              "|---|---|---|---|---|---|---|\n");
  for (int r = 0; r < rungs; ++r) {
    const StrengthProfile& p = strength_rung(r);
    const std::string below = r ? std::to_string(int(std::lround(100 * step(r).score.score()))) + "%" : "-";
    const std::string anchors = r != anchored ? (r < anchored ? "carried down by neighbour matches"
                                                              : "carried up by neighbour matches")
        : anchorPlayed ? "fairymax " + std::to_string(o.anchorRating) + " (" + std::to_string(anchorScore.games()) +
            " games, " + std::to_string(int(std::lround(100 * anchorScore.score()))) + "%)"
                       : "placed at " + std::to_string(o.anchorRating) + " (an earlier run's rating)";
    const std::string depth = std::to_string(p.depth) +
        (p.depthWhenBehind != p.depth ? " (" + std::to_string(p.depthWhenBehind) + " behind)" : "");
    std::printf("| %d | %s%s | %s%.0f | +- %.0f | %d | %s | %s |\n", p.elo, depth.c_str(),
                p.errs() ? " + errors" : "", bounded[size_t(r)] ? "~" : "",
                rating[size_t(r)], margin[size_t(r)], gamesOf[size_t(r)], below.c_str(), anchors.c_str());
  }
  std::printf("\nTime control: rungs among themselves %g s + %g s a game (never reached: each searches to its depth)",
              o.ladderClockBase / 1000.0, o.ladderClockIncrement / 1000.0);
  if (anchorPlayed)
    std::printf("; against the anchor %g s + %g s a game for both", o.clockBase / 1000.0, o.clockIncrement / 1000.0);
  std::printf(". \"~\": a clean sweep on the way, counted as half a point less, so the rating is a bound.\n");
  std::printf("\n| UCI_Elo | moves judged | average loss (cp) | blunders | blunders when balanced | "
              "blunders when 300 cp behind | blunders when 3 pawns down in material | nodes per move (%zu common positions) "
              "|\n|---|---|---|---|---|---|---|---|\n",
              nodeSamples.size());
  for (int r = 0; r < rungs; ++r) {
    const MoveQuality& q = quality[size_t(r)];
    std::printf("| %d | %ld | %.0f | %.1f%% | %.1f%% (%ld) | %.1f%% (%ld) | %.1f%% (%ld) | %.0f |\n",
                strength_rung(r).elo, q.moves, q.moves ? double(q.loss) / q.moves : 0.0, share(q.blunders, q.moves),
                share(q.balancedBlunders, q.balanced), q.balanced, share(q.behindBlunders, q.behind), q.behind,
                share(q.materialBehindBlunders, q.materialBehind), q.materialBehind, q.searched ? double(q.nodes) / q.searched : 0.0);
  }
  Application::free_resources();
  return 0;
}
