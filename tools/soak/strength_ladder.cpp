// Strength ladder calibration: places every row of the engine's strength table (UCI_Elo with
// UCI_LimitStrength) on one rating scale. Neighbouring rows play matches, and their differences
// are chained into one scale; each anchor engine of published rating plays the row named
// nearest its rating, and one offset for the whole scale is fitted to all anchor games by
// maximum likelihood. Printed: each anchor's residual (its rating measured on the fitted scale
// less its published one), the offset's interval, every row's rating and step, and how each
// row plays, judged by a reference search of the engine at full strength: a move loses what
// its own search (searchmoves) scores below the reference's best, both to the same depth from
// the same position, so the reference's horizon is not charged to the mover.
// Usage: strength_ladder [--games N] [--anchor [uci:]PATH@RATING]... [--anchor-games N]
//                        [--clock-base MS] [--clock-increment MS] (the anchors')
//                        [--top-rung ELO] [--ladder-clock-base MS] [--ladder-clock-increment MS]
//                        [--random-plies N] [--ply-cap N] [--reference-depth D] [--seed N] [--jobs N]
//                        [--engine PATH]
// An anchor speaks the xboard protocol (fairymax, phalanx), or UCI when named "uci:PATH"
// (gnuchessu); --anchor replaces the default three. With --anchor-games 0 none is played and the scale stays pinned at the first
// anchor's row (or the top row) by its name. --top-rung plays only the rows up to that one.
// Run from the project root.
// A game cut by the ply cap is won by a side the referee finds 5 pawns ahead, else drawn.
// Prints one line per match and the Markdown tables for the README at the end.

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
#include "tools/soak/anchor_fit.h"
#include "tools/soak/game_record.h"
#include "tools/soak/match_score.h"
#include "tools/soak/move_quality.h"
#include "tools/soak/referee_signals.h"
#include "tools/soak/uci_process.h"

namespace {

struct Anchor {
  std::string path;
  int rating;
  bool uci;
};

// Names an anchor that speaks UCI; the others speak xboard.
const std::string UciPrefix = "uci:";

// The default anchors and their ratings on the CCRL 40/15 list (40 moves in 15 minutes), as
// remembered: no figure was checked against the list (see the README, "Strength ladder").
const Anchor DefaultAnchors[] = {
    {"/usr/games/fairymax", 1868, false},
    {"/usr/games/phalanx", 2400, false},
    {"/usr/games/gnuchessu", 2750, true},
};

struct Options {
  int games = 60;
  std::string engine = SOAK_ENGINE_PATH;
  std::vector<Anchor> anchors;
  int anchorGames = 80;
  // The highest row played; 0 is the whole ladder.
  int topRung = 0;
  // The anchors' games; the rows among themselves get a clock long enough never to cut their
  // depth, so that they play as the game plays them.
  int clockBase = 10000;
  int clockIncrement = 100;
  int ladderClockBase = 600000;
  int ladderClockIncrement = 1000;
  int randomPlies = 4;
  int referenceDepth = 8;
  unsigned seed = 1;
  // Game sets played at once, each by its own engines and referee.
  int jobs = 1;
  int plyCap = 300;
};

// A set whose programs keep ending stops after this many void games.
constexpr int MaxVoidGames = 10;

// Games a set plays before the next set of the same match may start: an even count, so that
// each opening is played with both colours.
constexpr int GamesPerSet = 20;

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr,
               "strength_ladder: %s\nusage: strength_ladder [--games N] [--anchor [uci:]PATH@RATING]... "
               "[--anchor-games N] [--top-rung ELO] [--clock-base MS] [--clock-increment MS] "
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

Anchor anchor_of(const std::string& text) {
  const size_t at = text.rfind('@');
  if (at == std::string::npos || at == 0)
    usage("--anchor wants [uci:]PATH@RATING, not " + text);
  const bool uci = text.rfind(UciPrefix, 0) == 0;
  const size_t start = uci ? UciPrefix.size() : 0;
  return {text.substr(start, at - start), number(text.substr(at + 1), "--anchor"), uci};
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
    else if (name == "--anchor") o.anchors.push_back(anchor_of(value));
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
  if (o.anchors.empty())
    o.anchors.assign(std::begin(DefaultAnchors), std::end(DefaultAnchors));
  return o;
}

std::string program_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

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
  // The program ended while asked for a move (an anchor's own fault): the game is void.
  bool crashed = false;
};

constexpr int ReplyTimeoutMs = 120000;

// A UCI engine: a row of the ladder (limited to its rating) or an anchor at full strength.
class UciPlayer : public Player {
public:
  // A rating of 0 leaves the strength unlimited.
  UciPlayer(const std::string& path, const std::string& label, int elo = 0) : process(path), title(label) {
    std::string line;
    process.send("uci");
    process.wait_for("uciok", line, ReplyTimeoutMs);
    if (elo) {
      process.send("setoption name UCI_LimitStrength value true");
      process.send("setoption name UCI_Elo value " + std::to_string(elo));
    }
  }
  std::string name() const override { return title; }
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
    UciProcess::Read read;
    while ((read = process.read_line(line, ReplyTimeoutMs)) == UciProcess::Line) {
      const std::string nodes = word_after(line, "nodes");
      if (!nodes.empty())
        lastNodes = std::atoll(nodes.c_str());
      if (line.rfind("bestmove ", 0) == 0)
        return word_after(line, "bestmove");
    }
    crashed = read == UciProcess::Closed;
    return "";
  }

private:
  UciProcess process;
  std::string title;
};

std::unique_ptr<Player> rung_player(const std::string& engine, int rung) {
  const int elo = strength_rung(rung).elo;
  return std::make_unique<UciPlayer>(engine, "UCI_Elo " + std::to_string(elo), elo);
}

// Castling as some xboard engines send it (phalanx), in the king's coordinates.
std::string coordinates(const std::string& move, Color mover) {
  const std::string rank = mover == White ? "1" : "8";
  if (move == "O-O" || move == "0-0")
    return "e" + rank + "g" + rank;
  if (move == "O-O-O" || move == "0-0-0")
    return "e" + rank + "c" + rank;
  return move;
}

// An xboard engine, kept in force mode except while it thinks, so that it never moves unasked.
class XboardAnchor : public Player {
public:
  explicit XboardAnchor(const std::string& path) : process(path), program(program_name(path)) {
    std::string line;
    process.send("xboard");
    process.send("protover 2");
    // Never think on the opponent's time: the matches share the machine's cores.
    process.send("easy");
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
    UciProcess::Read read;
    while ((read = process.read_line(line, ReplyTimeoutMs)) == UciProcess::Line)
      if (line.rfind("move ", 0) == 0) {
        process.send("force");
        played = record.ply() + 1;
        return coordinates(word_after(line, "move"), record.position().side_to_move());
      }
    crashed = read == UciProcess::Closed;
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
  // Centipawns, mates as +-ValueCap; with `only`, the value of that move alone; with
  // `shallowDepth`, searched to that depth instead of the referee's.
  int value(const std::string& moves, const std::string& only = "", int shallowDepth = 0) {
    process.send(moves.empty() ? "position startpos" : "position startpos moves " + moves);
    process.send("go depth " + std::to_string(shallowDepth ? shallowDepth : depth) +
                 (only.empty() ? "" : " searchmoves " + only));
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

// The depth of the search that asks whether an error was plain to see.
constexpr int ShallowDepth = 2;

// One match: two neighbouring rows, or a row and an anchor (lower is then -1 - the anchor's index).
struct MatchResult {
  int upper;
  int lower;
  MatchScore score;  // from the upper side's view
  // How the drawn games ended, by name, and the games won by adjudication.
  std::map<std::string, int> draws;
  int adjudicated = 0;
  int voids = 0;
  int setsLeft = 0;

  bool against_anchor() const { return lower < 0; }
  int anchor() const { return -1 - lower; }

  std::string endings_text() const {
    std::string text;
    for (const auto& [how, count] : draws)
      text += (text.empty() ? "" : ", ") + std::to_string(count) + " by " + how;
    return (text.empty() ? "" : " (draws: " + text + ")") +
        (adjudicated ? " (won by adjudication: " + std::to_string(adjudicated) + ")" : "") +
        (voids ? " (void, a program ended: " + std::to_string(voids) + ")" : "");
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

constexpr double VoidGame = -1;

// Plays one game; players[0] has white. Returns the result from white's view (1, 0.5, 0), or
// VoidGame when a player's program ended, and the moves played, for the referee.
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
    if (p.crashed) {
      how = "crash";
      std::printf("  %s ended during the game at ply %d: the game is void\n", p.name().c_str(), record.ply());
      return VoidGame;
    }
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
// rows often cannot mate a defender who keeps their pieces, and such a game is not a draw.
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

// Pieces in pawns: P1 N3 B3 R5 Q9.
constexpr int PiecePawns[] = {0, 1, 3, 3, 5, 9};

// The side to move's material minus the other side's, in pawns.
int material_balance(const Position& pos) {
  const Color us = pos.side_to_move();
  int balance = 0;
  for (int pt = Pawn; pt <= Queen; ++pt)
    balance += PiecePawns[pt] * (pos.piece_count(us, PieceType(pt)) - pos.piece_count(opposite_color(us), PieceType(pt)));
  return balance;
}

int non_pawn_material(const Position& pos) {
  int total = 0;
  for (int pt = Knight; pt <= Queen; ++pt)
    total += PiecePawns[pt] * (pos.piece_count(White, PieceType(pt)) + pos.piece_count(Black, PieceType(pt)));
  return total;
}

// The referee's verdict on every move of a game, credited to the row that played it.
void judge(Referee& referee, const std::string& moves, const int rungOf[2], std::vector<MoveQuality>& quality,
           int openingPlies) {
  std::vector<std::string> words;
  std::istringstream in(moves);
  for (std::string w; in >> w;)
    words.push_back(w);
  std::string prefix;
  GameRecord record;
  int sinceBlunder[2] = {MoveQuality::RecoveryMoves, MoveQuality::RecoveryMoves};
  for (size_t i = 0; i < words.size(); ++i) {
    const int side = int(i % 2), rung = rungOf[side];
    if (i >= size_t(openingPlies) && rung >= 0) {
      JudgedMove m{};
      m.best = referee.value(prefix);
      m.played = referee.value(prefix, words[i]);
      m.materialBalance = material_balance(record.position());
      m.phase = game_phase(int(i), non_pawn_material(record.position()));
      m.afterOwnBlunder = sinceBlunder[side] < MoveQuality::RecoveryMoves;
      if (MoveQuality::needs_shallow_check(m.best, m.played)) {
        m.shallowBest = referee.value(prefix, "", ShallowDepth);
        m.shallowPlayed = referee.value(prefix, words[i], ShallowDepth);
      }
      quality[size_t(rung)].add(m);
      if (MoveQuality::counted(m.best))
        sinceBlunder[side] = MoveQuality::is_blunder(m.best, m.played) ? 0 : sinceBlunder[side] + 1;
    }
    prefix += (prefix.empty() ? "" : " ") + words[i];
    record.play(record.legal_move(words[i]));
  }
}

// Positions past any row's book, taken from the games, on which every row's search is counted.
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
  const std::unique_ptr<Player> player = rung_player(o.engine, rung);
  player->new_game();
  for (const std::string& moves : samples) {
    GameRecord record;
    std::istringstream in(moves);
    for (std::string word; in >> word;)
      record.play(record.legal_move(word));
    player->move(record, o.ladderClockBase, o.ladderClockBase, o.ladderClockIncrement);
    q.searched++;
    q.nodes += player->lastNodes;
  }
}

// The row whose name is nearest the rating, among the first `rungs`.
int nearest_rung(int rating, int rungs) {
  int best = 0;
  for (int r = 1; r < rungs; ++r)
    if (std::abs(strength_rung(r).elo - rating) < std::abs(strength_rung(best).elo - rating))
      best = r;
  return best;
}

// A clean sweep measures no finite difference: it counts as half a point less (a bound).
EloEstimate difference(const MatchScore& m, bool& bound) {
  MatchScore s = m;
  bound = s.games() && s.draws == 0 && (s.wins == 0 || s.losses == 0);
  if (bound) {
    s.draws += 1;
    (s.wins ? s.wins : s.losses) -= 1;
  }
  return estimate_elo(s);
}

std::string percent_text(const MatchScore& s) { return std::to_string(int(std::lround(100 * s.score()))) + "%"; }

// Rounded to the step the rows are named by.
constexpr int NamingStep = 25;
int named(double rating) { return int(std::lround(rating / NamingStep)) * NamingStep; }

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  // A wrapper such as gnuchessu starts its program by name from the same folder.
  for (const Anchor& a : o.anchors) {
    const char* path = std::getenv("PATH");
    const std::string folder = a.path.substr(0, a.path.find_last_of('/') + 1);
    setenv("PATH", (folder + ":" + (path ? path : "")).c_str(), 1);
  }
  catch_referee_signals();
  Application::initialize();
  int rungs = strength_rung_count();
  if (o.topRung) {
    const int top = nearest_rung(o.topRung, rungs);
    if (strength_rung(top).elo != o.topRung)
      usage("--top-rung " + std::to_string(o.topRung) + " is no row of the table");
    rungs = top + 1;
  }
  const bool anchorsPlayed = o.anchorGames > 0;
  std::printf("strength_ladder: %d rows, %d games per neighbour match, %d games per anchor (%zu anchors), clock %d ms + "
              "%d ms, random plies 0-%d, ply cap %d, reference depth %d, seed %u, jobs %d\n",
              rungs, o.games, anchorsPlayed ? o.anchorGames : 0, o.anchors.size(), o.clockBase, o.clockIncrement,
              o.randomPlies, o.plyCap, o.referenceDepth, o.seed, o.jobs);
  std::fflush(stdout);

  std::vector<MoveQuality> quality(static_cast<size_t>(rungs));
  std::vector<int> gamesOf(size_t(rungs), 0);
  std::vector<std::string> nodeSamples;
  std::mutex shared;

  // The anchors' matches, then the neighbour matches from the top down (the slow ones first),
  // each split into sets of games that run side by side; each opening is played twice, colours
  // swapped. Each set draws its openings from its own seed, so the games do not depend on how
  // the jobs share the work.
  std::vector<MatchResult> matches;
  if (anchorsPlayed)
    for (size_t a = 0; a < o.anchors.size(); ++a)
      matches.push_back({nearest_rung(o.anchors[a].rating, rungs), -1 - int(a), {}, {}, 0, 0, 0});
  for (int r = rungs - 1; r > 0; --r)
    matches.push_back({r, r - 1, {}, {}, 0, 0, 0});
  struct GameSet {
    size_t match;
    int games;
    unsigned seed;
  };
  std::vector<GameSet> sets;
  for (size_t m = 0; m < matches.size(); ++m) {
    const int games = matches[m].against_anchor() ? o.anchorGames : o.games;
    for (int first = 0; first < games; first += GamesPerSet) {
      sets.push_back({m, std::min(GamesPerSet, games - first), o.seed + unsigned(1000 * m + first)});
      matches[m].setsLeft++;
    }
  }
  auto run_set = [&](const GameSet& set) {
    MatchResult& result = matches[set.match];
    const int upper = result.upper, lower = result.lower;
    std::mt19937 rng(set.seed);
    Referee referee(o.engine, o.referenceDepth);
    auto lower_player = [&]() -> std::unique_ptr<Player> {
      if (!result.against_anchor())
        return rung_player(o.engine, lower);
      const Anchor& anchor = o.anchors[size_t(result.anchor())];
      if (anchor.uci)
        return std::make_unique<UciPlayer>(anchor.path, program_name(anchor.path));
      auto xboard = std::make_unique<XboardAnchor>(anchor.path);
      xboard->set_clock(o.clockBase, o.clockIncrement);
      return xboard;
    };
    std::unique_ptr<Player> a = rung_player(o.engine, upper), b = lower_player();
    std::vector<Move> opening;
    int voids = 0;
    for (int g = 0; g < set.games && voids <= MaxVoidGames && !stop_requested(); ++g) {
      if (g % 2 == 0)
        opening = random_opening(o.randomPlies, rng);
      Player* players[2] = {g % 2 ? b.get() : a.get(), g % 2 ? a.get() : b.get()};
      std::string moves;
      const char* how = "";
      const double played = result.against_anchor()
          ? play(players, opening, o, o.clockBase, o.clockIncrement, moves, how)
          : play(players, opening, o, o.ladderClockBase, o.ladderClockIncrement, moves, how);
      if (played == VoidGame) {
        // The game again, by a new process of the program that ended.
        if (a->crashed)
          a = rung_player(o.engine, upper);
        if (b->crashed)
          b = lower_player();
        voids++;
        g--;
        continue;
      }
      const double white = adjudicated(referee, moves, played, how);
      const double forA = g % 2 ? 1.0 - white : white;
      const int lowerRung = result.against_anchor() ? -1 : lower;
      const int rungOf[2] = {g % 2 ? lowerRung : upper, g % 2 ? upper : lowerRung};
      std::vector<MoveQuality> judged(quality.size());
      judge(referee, moves, rungOf, judged, int(opening.size()));
      const std::lock_guard<std::mutex> lock(shared);
      (forA == 1.0 ? result.score.wins : forA == 0.0 ? result.score.losses : result.score.draws)++;
      if (forA == 0.5)
        result.draws[how]++;
      else if (std::strcmp(how, "adjudication") == 0)
        result.adjudicated++;
      for (size_t r = 0; r < quality.size(); ++r)
        quality[r].merge(judged[r]);
      add_node_samples(moves, nodeSamples);
      for (int side = 0; side < 2; ++side)
        if (rungOf[side] >= 0)
          gamesOf[size_t(rungOf[side])]++;
    }
    const std::lock_guard<std::mutex> lock(shared);
    result.voids += voids;
    if (--result.setsLeft == 0)
      std::printf("MATCH %s vs %s: %s%s\n", a->name().c_str(), b->name().c_str(), match_summary(result.score).c_str(),
                  result.endings_text().c_str());
    else
      std::printf("... %s vs %s so far: %s\n", a->name().c_str(), b->name().c_str(),
                  match_summary(result.score).c_str());
    std::fflush(stdout);
  };
  std::atomic<size_t> nextSet{0};
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j)
    workers.emplace_back([&]() {
      for (size_t s; (s = nextSet++) < sets.size() && !stop_requested();)
        run_set(sets[s]);
    });
  for (std::thread& worker : workers)
    worker.join();
  if (stop_requested()) {
    std::printf("stopped early on request: no scale\n");
    return 1;
  }
  for (int r = 0; r < rungs; ++r)
    count_nodes(o, r, nodeSamples, quality[size_t(r)]);

  // The scale before the offset: chained through the neighbour matches from the pivot, the
  // first anchor's row (or the top row), which keeps its name.
  auto step = [&](int upper) {
    for (const MatchResult& m : matches)
      if (m.upper == upper && m.lower == upper - 1)
        return m;
    return MatchResult{upper, upper - 1, {}, {}, 0, 0, 0};
  };
  const int pivot = anchorsPlayed ? matches.front().upper : rungs - 1;
  std::vector<double> chain(size_t(rungs), 0), chainMargin(size_t(rungs), 0);
  std::vector<bool> bounded(size_t(rungs), false);
  chain[size_t(pivot)] = strength_rung(pivot).elo;
  bool bound = false;
  for (int r = pivot + 1; r < rungs; ++r) {
    const EloEstimate e = difference(step(r).score, bound);
    chain[size_t(r)] = chain[size_t(r - 1)] + e.elo;
    chainMargin[size_t(r)] = std::hypot(chainMargin[size_t(r - 1)], e.margin);
    bounded[size_t(r)] = bounded[size_t(r - 1)] || bound;
  }
  for (int r = pivot - 1; r >= 0; --r) {
    const EloEstimate e = difference(step(r + 1).score, bound);
    chain[size_t(r)] = chain[size_t(r + 1)] - e.elo;
    chainMargin[size_t(r)] = std::hypot(chainMargin[size_t(r + 1)], e.margin);
    bounded[size_t(r)] = bounded[size_t(r + 1)] || bound;
  }

  std::vector<AnchorMatch> anchorMatches;
  for (const MatchResult& m : matches)
    if (m.against_anchor())
      anchorMatches.push_back({chain[size_t(m.upper)], double(o.anchors[size_t(m.anchor())].rating), m.score});
  const OffsetFit fit = fit_offset(anchorMatches);

  if (anchorsPlayed) {
    std::printf("\n| anchor | published rating | row played | games | row's score | anchor measured | residual |\n"
                "|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < anchorMatches.size(); ++i) {
      const MatchResult& m = matches[i];
      const EloEstimate residual = anchor_residual(anchorMatches[i], fit.offset);
      std::printf("| %s | %d | %d | %d | %s | %.0f | %+.0f +- %.0f |\n",
                  program_name(o.anchors[size_t(m.anchor())].path).c_str(), o.anchors[size_t(m.anchor())].rating,
                  strength_rung(m.upper).elo, m.score.games(), percent_text(m.score).c_str(),
                  o.anchors[size_t(m.anchor())].rating + residual.elo, residual.elo, residual.margin);
    }
    std::printf("\nOffset fitted to all %d anchor games: %s%+.0f +- %.0f (95%%) to the row names, pinned at row %d%s.\n",
                [&] { int n = 0; for (const AnchorMatch& a : anchorMatches) n += a.score.games(); return n; }(),
                fit.bound ? "~" : "", fit.offset, fit.margin, strength_rung(pivot).elo,
                fit.bound ? " (every anchor game went one way: a bound)" : "");
    const double disagreement = anchor_disagreement(anchorMatches, fit.offset);
    if (disagreement > 1)
      std::printf("The anchors' residuals scatter %.1f times what their games explain: their published ratings "
                  "disagree on this scale, and counting that the offset is %+.0f +- %.0f.\n",
                  disagreement, fit.offset, fit.margin * disagreement);
  }

  std::printf("\n| UCI_Elo | depth | rating on the fitted scale | 95%% interval | named | games | score vs row below | "
              "step |\n|---|---|---|---|---|---|---|---|\n");
  for (int r = 0; r < rungs; ++r) {
    const StrengthProfile& p = strength_rung(r);
    const double rating = chain[size_t(r)] + fit.offset;
    const std::string below = r ? percent_text(step(r).score) : "-";
    const std::string gap = r ? std::to_string(int(std::lround(chain[size_t(r)] - chain[size_t(r - 1)]))) : "-";
    const std::string depth = std::to_string(p.depth) +
        (p.depthWhenBehind != p.depth ? " (" + std::to_string(p.depthWhenBehind) + " behind)" : "");
    std::printf("| %d | %s%s | %s%.0f | +- %.0f | %d | %d | %s | %s |\n", p.elo, depth.c_str(),
                p.errs() ? " + errors" : "", bounded[size_t(r)] || fit.bound ? "~" : "", rating,
                std::hypot(chainMargin[size_t(r)], fit.margin), named(rating), gamesOf[size_t(r)], below.c_str(),
                gap.c_str());
  }
  std::printf("\nTime control: rows among themselves %g s + %g s a game (never reached: each searches to its depth)",
              o.ladderClockBase / 1000.0, o.ladderClockIncrement / 1000.0);
  if (anchorsPlayed)
    std::printf("; against the anchors %g s + %g s a game for both", o.clockBase / 1000.0, o.clockIncrement / 1000.0);
  std::printf(". Intervals: the chain's from row %d and the offset's together. \"~\": a clean sweep on the way, "
              "counted as half a point less, so the rating is a bound.\n",
              strength_rung(pivot).elo);
  std::printf("\n| UCI_Elo | moves judged | average loss (cp) | blunders | blunders when balanced | "
              "blunders when 300 cp behind | blunders when 3 pawns down in material | nodes per move (%zu common positions) "
              "|\n|---|---|---|---|---|---|---|---|\n",
              nodeSamples.size());
  auto share = [](long part, long whole) { return whole ? 100.0 * part / whole : 0.0; };
  for (int r = 0; r < rungs; ++r) {
    const MoveQuality& q = quality[size_t(r)];
    std::printf("| %d | %ld | %.0f | %.1f%% | %.1f%% (%ld) | %.1f%% (%ld) | %.1f%% (%ld) | %.0f |\n",
                strength_rung(r).elo, q.moves, q.moves ? double(q.loss) / q.moves : 0.0, share(q.blunders, q.moves),
                share(q.balancedBlunders, q.balanced), q.balanced, share(q.behindBlunders, q.behind), q.behind,
                share(q.materialBehindBlunders, q.materialBehind), q.materialBehind,
                q.searched ? double(q.nodes) / q.searched : 0.0);
  }
  std::printf("\nReport card of the rows that err by design and of easy above them:\n\n%s", report_card_header().c_str());
  for (int r = 0; r < rungs; ++r)
    if (strength_rung(r).errs() || (r && strength_rung(r - 1).errs()))
      std::printf("%s", report_card_row(strength_rung(r).elo, quality[size_t(r)]).c_str());
  Application::free_resources();
  return 0;
}
