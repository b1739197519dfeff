// Engine self-play soak: two quillfern processes (or quillfern and another UCI engine) play
// many short games while a referee checks every move against its own legal move list,
// watches for crashes and hangs, and counts the games lost on time. It doubles as a match:
// the engine (A) and the opponent (B) may get different options, every opening is played
// twice with colours swapped, and the summary gives A's score and the Elo difference.
// Usage: selfplay_soak [--games N] [--movetime MS] [--engine PATH] [--opponent PATH]
//                      [--engine-options NAME=VALUE,...] [--opponent-options NAME=VALUE,...]
//                      [--clock-every N] [--clock-base MS] [--clock-increment MS]
//                      [--random-plies N] [--ply-cap N] [--hang-timeout S] [--seed N]
// Run it from the project root so that the engines find their opening book. SIGINT or
// SIGTERM ends the run after the game in progress, with the summary.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/notation.h"
#include "engine/protocol/application.h"
#include "tools/soak/game_record.h"
#include "tools/soak/match_score.h"
#include "tools/soak/referee_signals.h"
#include "tools/soak/uci_process.h"

namespace {

// UCI options as name and value, set on an engine before its first game.
using EngineOptions = std::vector<std::pair<std::string, std::string>>;

struct Options {
  int games = 200;
  int movetime = 50;
  std::string engine = SOAK_ENGINE_PATH;
  // Empty: the engine plays itself.
  std::string opponent;
  EngineOptions engineOptions;
  EngineOptions opponentOptions;
  // Every this many games is played on a clock (wtime/btime/winc/binc) instead of movetime.
  int clockEvery = 4;
  int clockBase = 2000;
  int clockIncrement = 30;
  int randomPlies = 4;
  int plyCap = 300;
  int hangTimeout = 10;
  unsigned seed = std::random_device()();
};

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr,
               "selfplay_soak: %s\nusage: selfplay_soak [--games N] [--movetime MS] [--engine PATH] "
               "[--opponent PATH] [--engine-options NAME=VALUE,...] [--opponent-options NAME=VALUE,...] "
               "[--clock-every N (0: never)] [--clock-base MS] [--clock-increment MS] "
               "[--random-plies N] [--ply-cap N] [--hang-timeout S] [--seed N]\n",
               problem.c_str());
  std::exit(2);
}

int number(const char* text, const char* option, int least) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end || v < least || v > 1000000000)
    usage(std::string("bad value for ") + option + ": " + text);
  return int(v);
}

// "Threads=2,Move Overhead=30": option names may hold spaces, so pairs are split at commas.
EngineOptions engine_options(const std::string& text, const char* option) {
  EngineOptions list;
  std::istringstream pairs(text);
  std::string pair;
  while (std::getline(pairs, pair, ',')) {
    const size_t equals = pair.find('=');
    if (equals == std::string::npos || equals == 0)
      usage(std::string("bad value for ") + option + " (NAME=VALUE,...): " + text);
    list.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
  }
  return list;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (i + 1 >= argc)
      usage("missing value after " + name);
    const char* value = argv[i + 1];
    if (name == "--games") o.games = number(value, "--games", 1);
    else if (name == "--movetime") o.movetime = number(value, "--movetime", 1);
    else if (name == "--engine") o.engine = value;
    else if (name == "--opponent") o.opponent = value;
    else if (name == "--engine-options") o.engineOptions = engine_options(value, "--engine-options");
    else if (name == "--opponent-options") o.opponentOptions = engine_options(value, "--opponent-options");
    else if (name == "--clock-every") o.clockEvery = number(value, "--clock-every", 0);
    else if (name == "--clock-base") o.clockBase = number(value, "--clock-base", 1);
    else if (name == "--clock-increment") o.clockIncrement = number(value, "--clock-increment", 0);
    else if (name == "--random-plies") o.randomPlies = number(value, "--random-plies", 0);
    else if (name == "--ply-cap") o.plyCap = number(value, "--ply-cap", 1);
    else if (name == "--hang-timeout") o.hangTimeout = number(value, "--hang-timeout", 1);
    else if (name == "--seed") o.seed = unsigned(number(value, "--seed", 0));
    else usage("unknown option " + name);
  }
  return o;
}

struct Tally {
  int games = 0;
  long moves = 0;
  int aborted = 0;
  int crashes = 0;
  int hangs = 0;
  int illegal = 0;
  std::map<std::string, int> results;
  // Games lost on time, by engine.
  std::map<std::string, int> timeLosses;
  std::set<std::string> distinct;
  // Games ended normally, from the engine's (A's) view.
  MatchScore match;

  int faults() const { return crashes + hangs + illegal; }
};

// One engine of the pair; replaced by a fresh process after any fault.
class Player {
public:
  Player(const std::string& program, const EngineOptions& engineOptions, int hangLimitMs)
      : path(program), options(engineOptions), hangMs(hangLimitMs) {}

  // The program's file name and its options, for the summary.
  std::string name() const {
    std::string text = path.substr(path.find_last_of('/') + 1);
    for (size_t i = 0; i < options.size(); ++i)
      text += (i ? "," : " [") + options[i].first + "=" + options[i].second + (i + 1 == options.size() ? "]" : "");
    return text;
  }

  // Empty when the engine answered the handshake and took its options; otherwise what went wrong.
  std::string start() {
    process = std::make_unique<UciProcess>(path);
    std::string line;
    if (!process->send("uci"))
      return "could not send uci";
    std::string problem = expect("uciok", line);
    if (!problem.empty() || options.empty())
      return problem;
    for (const auto& option : options)
      if (!process->send("setoption name " + option.first + " value " + option.second))
        return "engine gone before its options: " + process->death();
    // An engine answers an option it cannot take with an info string before readyok.
    process->send("isready");
    while (process->read_line(line, hangMs) == UciProcess::Line && line != "readyok")
      if (line.rfind("info string", 0) == 0)
        problem += (problem.empty() ? "option refused: " : "; ") + line.substr(12);
    return line == "readyok" ? problem : problem + (problem.empty() ? "" : "; ") + "no readyok after the options";
  }

  std::string new_game() {
    std::string line;
    if (!process->send("ucinewgame") || !process->send("isready"))
      return "engine gone before ucinewgame: " + process->death();
    return expect("readyok", line);
  }

  // Asks for a move; on a fault, fault says what happened and the move is empty.
  std::string best_move(const std::string& moves, const std::string& go, int waitMs, std::string& fault,
                        bool& hang) {
    hang = false;
    const std::string position = moves.empty() ? "position startpos" : "position startpos moves " + moves;
    if (!process->send(position) || !process->send(go)) {
      fault = "engine gone: " + process->death();
      return "";
    }
    std::string line;
    int depth = 0;
    UciProcess::Read r;
    while ((r = process->read_line(line, waitMs)) == UciProcess::Line && line.rfind("bestmove", 0) != 0)
      depth = std::max(depth, info_depth(line));
    if (r == UciProcess::Closed) {
      fault = "engine died: " + process->death();
      return "";
    }
    if (r == UciProcess::Timeout) {
      hang = true;
      fault = "no bestmove within " + std::to_string(waitMs) + " ms";
      process->kill();
      return "";
    }
    if (depth) {
      thinking.depths += depth;
      thinking.searches++;
    }
    std::istringstream words(line);
    std::string word, move;
    words >> word >> move;
    return move.empty() ? "(empty)" : move;
  }

  // What the engine's moves cost and reached, for comparing how two settings use the clock.
  struct Thinking {
    long moves = 0, searches = 0;
    long long ms = 0, depths = 0;
  };
  void count_move(int usedMs) {
    thinking.moves++;
    thinking.ms += usedMs;
  }
  std::string thinking_summary() const {
    char text[128];
    std::snprintf(text, sizeof text, "%.0f ms a move over %ld moves, depth %.1f over %ld searches",
                  thinking.moves ? double(thinking.ms) / thinking.moves : 0.0, thinking.moves,
                  thinking.searches ? double(thinking.depths) / thinking.searches : 0.0, thinking.searches);
    return text;
  }

  void discard() { process.reset(); }
  bool running() const { return bool(process); }
  pid_t pid() const { return process ? process->pid() : -1; }
  // Quits the engine; empty when it ended normally.
  std::string stop() {
    const std::string how = process ? process->quit(5000) : "";
    process.reset();
    return how;
  }

private:
  std::string expect(const std::string& word, std::string& line) {
    const UciProcess::Read r = process->wait_for(word, line, hangMs);
    if (r == UciProcess::Line)
      return "";
    if (r == UciProcess::Timeout)
      return "no " + word + " within " + std::to_string(hangMs) + " ms";
    return "engine died before " + word + ": " + process->death();
  }

  // The depth an info line reports, 0 when it gives none.
  static int info_depth(const std::string& line) {
    if (line.rfind("info", 0) != 0)
      return 0;
    std::istringstream words(line);
    for (std::string w; words >> w;)
      if (w == "depth" && words >> w)
        return std::atoi(w.c_str());
    return 0;
  }

  std::string path;
  EngineOptions options;
  int hangMs;
  std::unique_ptr<UciProcess> process;
  Thinking thinking;
};

void report_fault(const char* kind, int game, const Player& p, const GameRecord& record, const std::string& go,
                  const std::string& what) {
  std::printf("FAULT %s in game %d (engine pid %d): %s\n  reproduce: position startpos%s%s\n  then: %s\n  fen: %s\n",
              kind, game, int(p.pid()), what.c_str(), record.ply() ? " moves " : "", record.move_text().c_str(),
              go.c_str(), record.position().to_fen().c_str());
  std::fflush(stdout);
}

// The side that did not move last, with its engine's name.
std::string winner_text(Color mover, const Player* white, const Player* black) {
  return mover == White ? "black (" + black->name() + ")" : "white (" + white->name() + ")";
}

// Plays one game from the opening; false when it was cut short by a fault. players[0] (A)
// has white in even games and black in odd ones.
bool play_game(int game, const Options& o, Player* players[2], const std::vector<Move>& opening, Tally& tally) {
  for (int i = 0; i < 2; ++i) {
    std::string problem = players[i]->running() ? "" : players[i]->start();
    if (problem.empty())
      problem = players[i]->new_game();
    if (!problem.empty()) {
      GameRecord empty;
      const bool hang = problem.find("within") != std::string::npos;
      (hang ? tally.hangs : tally.crashes)++;
      report_fault(hang ? "hang" : "crash", game, *players[i], empty, "ucinewgame / isready", problem);
      players[i]->discard();
      return false;
    }
  }

  GameRecord record;
  for (Move m : opening)
    record.play(m);

  const bool clock = o.clockEvery > 0 && game % o.clockEvery == o.clockEvery - 1;
  int clocks[2] = {o.clockBase, o.clockBase};
  // The engines swap colours every game.
  Player* white = players[game % 2];
  Player* black = players[1 - game % 2];

  std::string result;
  // Empty for a draw.
  std::optional<Color> winner;
  while (result.empty()) {
    const GameRecord::Outcome outcome = record.outcome();
    const Color mover = record.position().side_to_move();
    if (outcome == GameRecord::Checkmate) {
      result = winner_text(mover, white, black) + " wins by checkmate";
      winner = opposite_color(mover);
      break;
    }
    if (outcome != GameRecord::Ongoing) {
      result = std::string("draw by ") + outcome_name(outcome);
      break;
    }
    if (record.ply() >= o.plyCap) {
      result = "draw by ply cap";
      break;
    }

    std::string go = "go movetime " + std::to_string(o.movetime);
    int waitMs = o.movetime + o.hangTimeout * 1000;
    if (clock) {
      go = "go wtime " + std::to_string(clocks[White]) + " btime " + std::to_string(clocks[Black]) + " winc " +
           std::to_string(o.clockIncrement) + " binc " + std::to_string(o.clockIncrement);
      waitMs = clocks[mover] + o.hangTimeout * 1000;
    }
    Player& p = mover == White ? *white : *black;
    std::string fault;
    bool hang = false;
    const auto started = std::chrono::steady_clock::now();
    const std::string text = p.best_move(record.move_text(), go, waitMs, fault, hang);
    const int used = int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                               started).count());
    if (!fault.empty()) {
      (hang ? tally.hangs : tally.crashes)++;
      report_fault(hang ? "hang" : "crash", game, p, record, go, fault);
      p.discard();
      return false;
    }
    const Move m = record.legal_move(text);
    if (m == MoveNone) {
      tally.illegal++;
      report_fault("illegal move", game, p, record, go, "bestmove " + text + " is not a legal move here");
      p.discard();
      return false;
    }
    tally.moves++;
    p.count_move(used);
    record.play(m);
    if (clock) {
      clocks[mover] -= used;
      if (clocks[mover] < 0) {
        result = winner_text(mover, white, black) + " wins on time";
        winner = opposite_color(mover);
        tally.timeLosses[p.name()]++;
        std::printf("TIME LOSS in game %d: %s used %d ms at ply %d after: %s\n", game, p.name().c_str(), used,
                    record.ply(), go.c_str());
        std::fflush(stdout);
        break;
      }
      clocks[mover] += o.clockIncrement;
    }
  }
  tally.games++;
  const Color colorOfA = game % 2 ? Black : White;
  (!winner ? tally.match.draws : *winner == colorOfA ? tally.match.wins : tally.match.losses)++;
  tally.results[result]++;
  tally.distinct.insert(record.move_text());
  return true;
}

// Random legal plies from the start position, at most o.randomPlies, ending before the game does.
std::vector<Move> random_opening(const Options& o, std::mt19937& rng) {
  GameRecord record;
  std::vector<Move> opening;
  const int plies = std::uniform_int_distribution<int>(0, o.randomPlies)(rng);
  for (int i = 0; i < plies && record.outcome() == GameRecord::Ongoing; ++i) {
    const std::vector<Move> moves = record.legal_moves();
    opening.push_back(moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)]);
    record.play(opening.back());
  }
  return opening;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  catch_referee_signals();
  Application::initialize();
  std::mt19937 rng(o.seed);
  std::printf("selfplay_soak: %d games, movetime %d ms, clock games every %d (%d ms + %d ms), engine %s, "
              "opponent %s, seed %u\n",
              o.games, o.movetime, o.clockEvery, o.clockBase, o.clockIncrement, o.engine.c_str(),
              o.opponent.empty() ? "itself" : o.opponent.c_str(), o.seed);
  std::fflush(stdout);

  const int hangMs = o.hangTimeout * 1000;
  Player first(o.engine, o.engineOptions, hangMs),
      second(o.opponent.empty() ? o.engine : o.opponent, o.opponentOptions, hangMs);
  Player* players[2] = {&first, &second};
  std::printf("A: %s, B: %s\n", first.name().c_str(), second.name().c_str());
  for (Player* p : players) {
    const std::string problem = p->start();
    if (!problem.empty()) {
      std::fprintf(stderr, "selfplay_soak: %s: %s\n", p->name().c_str(), problem.c_str());
      return 2;
    }
  }
  Tally tally;
  std::vector<Move> opening;
  const auto started = std::chrono::steady_clock::now();
  for (int game = 0; game < o.games && !stop_requested(); ++game) {
    // Each opening is played twice, the engines swapping colours, so neither gains from a lopsided one.
    if (game % 2 == 0)
      opening = random_opening(o, rng);
    if (!play_game(game, o, players, opening, tally))
      tally.aborted++;
    if ((game + 1) % 10 == 0) {
      std::printf("... %d games, %ld moves checked, %d faults; A: %s\n", game + 1, tally.moves, tally.faults(),
                  match_summary(tally.match).c_str());
      std::fflush(stdout);
    }
  }
  if (stop_requested())
    std::printf("stopped early on request\n");
  for (Player* p : players) {
    const pid_t pid = p->pid();
    const std::string how = p->stop();
    if (!how.empty()) {
      tally.crashes++;
      std::printf("FAULT crash at quit (engine pid %d): %s\n", int(pid), how.c_str());
    }
  }
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::string results;
  for (const auto& r : tally.results)
    results += (results.empty() ? "" : ", ") + r.first + " " + std::to_string(r.second);
  std::string timeLosses = "none";
  for (const auto& t : tally.timeLosses)
    timeLosses = (timeLosses == "none" ? "" : timeLosses + ", ") + t.first + " " + std::to_string(t.second);
  std::printf("SUMMARY games %d (distinct %zu, aborted %d), moves checked %ld, results: %s; time losses: %s; "
              "crashes %d, hangs %d, illegal moves %d, elapsed %.1f s\n",
              tally.games, tally.distinct.size(), tally.aborted, tally.moves, results.c_str(), timeLosses.c_str(),
              tally.crashes, tally.hangs, tally.illegal, elapsed);
  for (const Player* p : players)
    std::printf("THINKING %s: %s\n", p->name().c_str(), p->thinking_summary().c_str());
  std::printf("MATCH A %s vs B %s: %s\n", first.name().c_str(), second.name().c_str(),
              match_summary(tally.match).c_str());
  Application::free_resources();
  return tally.faults() ? 1 : 0;
}
