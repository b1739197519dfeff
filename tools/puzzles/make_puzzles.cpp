// Mines puzzles from games between the weak and middle rows of the engine's strength ladder,
// whose errors are the kind players make: after each move, when the other side now has a
// clearly winning continuation, a deeper search verifies it and finds its unique solution;
// each puzzle is then tried by every row and rated where the rows solve it half the time.
//
//   make_puzzles [--games N] [--keep N] [--jobs N] [--seed N] [--scan-depth D] [--depth D] [--output FILE]
//
// Run from the project root; the defaults rebuild res/puzzles/puzzles.csv. The same arguments
// give the same file: every search starts from an empty table, every level's choice draws from
// a seed of its game and ply, and the jobs' puzzles are written in the order of their games.
// Progress and the figures go to the error output.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/protocol/application.h"
#include "engine/search/strength.h"
#include "tools/book/opening_lines.h"
#include "tools/puzzles/board_facts.h"
#include "tools/puzzles/engine_probe.h"
#include "tools/puzzles/puzzle_line.h"
#include "tools/puzzles/puzzle_rating.h"
#include "tools/puzzles/puzzle_record.h"
#include "tools/puzzles/puzzle_rules.h"

namespace {

struct Settings {
  int games = 4000;
  // Puzzles written at most: the handheld's bundle has a size budget.
  int keep = 1100;
  int jobs = 4;
  unsigned seed = 1;
  int scanDepth = 6;
  LineSettings line;
  std::string openings = "tools/book/openings";
  std::string output = "res/puzzles/puzzles.csv";
};

// The rows that play the games: the weak ones and the middle of the ladder, whose errors
// are those players make; the plain searches above rarely leave a puzzle.
constexpr int PlayerEloMax = 1450;
// Games start with a whole named opening line of at most this many plies, and end here.
constexpr int OpeningPliesMax = 10;
constexpr int GamePlyCap = 160;
// lichess names the opening of puzzles that start within its first twenty moves.
constexpr int OpeningTagPlies = 40;
// Tries of a row whose choices vary with the seed; a row that does not err tries once.
constexpr int TriesOfErringRow = 3;

struct Found {
  int game;
  int ply;
  Puzzle puzzle;
};

uint64_t mix(uint64_t a, uint64_t b) {
  uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull);
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  return x ^ (x >> 29);
}

EngineScore negated(const EngineScore& s) { return {-s.centipawns, -s.mateIn}; }

EngineScore score_of(const std::string& fen, int depth) {
  const std::vector<ScoredMove> best = best_moves("fen " + fen, depth, 1);
  return best.empty() ? EngineScore{} : best[0].score;
}

// Whether a player of the row plays every solver move of the line; any mate ends it solved.
bool row_solves(const std::string& startFen, const std::vector<std::string>& solution, int elo, uint64_t seed) {
  std::string fen = startFen;
  for (size_t i = 0; i < solution.size(); i += 2) {
    const std::string move = level_move("fen " + fen, elo, mix(seed, i));
    const std::string after = fen_after(fen, move);
    if (move != solution[i]) return !after.empty() && game_is_over(after) && material_lead(after) != 0 && i + 1 == solution.size();
    if (i + 1 == solution.size()) return true;
    fen = fen_after(after, solution[i + 1]);
  }
  return true;
}

FittedRating rate(const std::string& startFen, const std::vector<std::string>& solution, uint64_t seed) {
  std::vector<SolveTry> tries;
  for (int i = 0; i < strength_rung_count(); i++) {
    const StrengthProfile& row = strength_rung(i);
    const int count = row.errs() ? TriesOfErringRow : 1;
    for (int t = 0; t < count; t++)
      tries.push_back({double(row.elo), row_solves(startFen, solution, row.elo, mix(seed, uint64_t(row.elo * 16 + t)))});
  }
  return fit_puzzle_rating(tries);
}

const OpeningLine& pick_opening(const std::vector<OpeningLine>& lines, std::mt19937_64& random) {
  return lines[std::uniform_int_distribution<size_t>(0, lines.size() - 1)(random)];
}

int pick_player(std::mt19937_64& random) {
  std::vector<int> elos;
  for (int i = 0; i < strength_rung_count(); i++)
    if (strength_rung(i).elo <= PlayerEloMax) elos.push_back(strength_rung(i).elo);
  return elos[std::uniform_int_distribution<size_t>(0, elos.size() - 1)(random)];
}

struct PlayedGame {
  std::vector<std::string> fens;   // from the start to the end
  std::vector<std::string> moves;  // moves[i] leads from fens[i] to fens[i + 1]
};

// A position's FEN without its move counters: what a repetition compares.
std::string placement(const std::string& fen) {
  const size_t clocks = fen.rfind(' ', fen.rfind(' ') - 1);
  return fen.substr(0, clocks);
}

int halfmove_clock(const std::string& fen) {
  const size_t end = fen.rfind(' ');
  return std::atoi(fen.c_str() + fen.rfind(' ', end - 1) + 1);
}

PlayedGame play_game(int game, const Settings& settings, const OpeningLine& opening, const int elos[2]) {
  PlayedGame played{{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"}, {}};
  auto play = [&](const std::string& move) {
    const std::string after = fen_after(played.fens.back(), move);
    if (after.empty()) return false;
    played.moves.push_back(move);
    played.fens.push_back(after);
    return true;
  };
  for (const std::string& san : opening.moves)
    if (!play(move_from_san_text(played.fens.back(), san))) break;

  std::map<std::string, int> repetitions;
  std::string history;
  for (const std::string& m : played.moves) history += " " + m;
  while (int(played.moves.size()) < GamePlyCap && !game_is_over(played.fens.back())) {
    // The draws by repetition and by the fifty-move rule end the game.
    if (++repetitions[placement(played.fens.back())] == 3 || halfmove_clock(played.fens.back()) >= 100) break;
    const int ply = int(played.moves.size());
    const uint64_t seed = mix(mix(settings.seed, uint64_t(game)), uint64_t(ply));
    const std::string move = level_move("startpos moves" + history, elos[ply % 2], seed);
    if (!play(move)) break;
    history += " " + move;
  }
  return played;
}

std::vector<Found> mine_game(int game, const Settings& settings, const std::vector<OpeningLine>& openings,
                             std::map<std::string, int>& counts) {
  std::mt19937_64 random(mix(settings.seed, uint64_t(game)));
  const OpeningLine& opening = pick_opening(openings, random);
  const int elos[2] = {pick_player(random), pick_player(random)};
  const PlayedGame played = play_game(game, settings, opening, elos);
  const std::vector<std::string>& fens = played.fens;
  counts["games"]++;
  counts["plies"] += int(played.moves.size());

  std::vector<Found> found;
  const size_t first = opening.moves.size();
  std::vector<EngineScore> scores(fens.size());
  for (size_t i = first; i < fens.size(); i++)
    if (!game_is_over(fens[i])) scores[i] = score_of(fens[i], settings.scanDepth);
  // fens[i] follows the opponent's move played.moves[i - 1]: a candidate when it hands the
  // side now to move a win, by the quick scores and then by the deeper search.
  for (size_t i = first + 1; i < fens.size(); i++) {
    if (game_is_over(fens[i]) || !is_candidate(negated(scores[i - 1]), scores[i])) continue;
    counts["candidates"]++;
    const int deep = settings.line.depth;
    if (!is_candidate(negated(score_of(fens[i - 1], deep)), score_of(fens[i], deep))) continue;
    const std::optional<PuzzleLine> line = find_solution(fens[i], settings.line);
    if (!line) continue;
    Puzzle puzzle;
    puzzle.fen = fens[i - 1];
    puzzle.moves.push_back(played.moves[i - 1]);
    puzzle.moves.insert(puzzle.moves.end(), line->moves.begin(), line->moves.end());
    const FittedRating rating = rate(fens[i], line->moves, mix(mix(settings.seed, uint64_t(game)), i));
    puzzle.rating = int(rating.rating + 0.5);
    puzzle.ratingDeviation = int(rating.deviation + 0.5);
    puzzle.themes = puzzle_themes(*line, fens[i], int(i));
    if (int(i) < OpeningTagPlies) puzzle.openingTags = opening_tags(opening.name);
    counts["kept"]++;
    found.push_back({game, int(i), puzzle});
  }
  return found;
}

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr,
               "make_puzzles: %s\nusage: make_puzzles [--games N] [--keep N] [--jobs N] [--seed N] [--scan-depth D] "
               "[--depth D] [--output FILE]\n",
               problem.c_str());
  std::exit(2);
}

Settings parse_arguments(int argc, char* argv[]) {
  Settings s;
  const struct {
    const char* name;
    int* field;
    int low, high;
  } numbers[] = {{"--games", &s.games, 1, 1000000},  {"--keep", &s.keep, 1, 1000000}, {"--jobs", &s.jobs, 1, 64},
                 {"--scan-depth", &s.scanDepth, 1, 30}, {"--depth", &s.line.depth, 1, 30}};
  for (int i = 1; i < argc; i++) {
    const std::string argument = argv[i];
    if (i + 1 == argc) usage(argument + " needs a value");
    const std::string value = argv[++i];
    if (argument == "--output") {
      s.output = value;
      continue;
    }
    if (argument == "--seed") {
      s.seed = unsigned(std::strtoul(value.c_str(), nullptr, 10));
      continue;
    }
    bool known = false;
    for (const auto& n : numbers) {
      if (argument != n.name) continue;
      char* end;
      const long number = std::strtol(value.c_str(), &end, 10);
      if (*end || number < n.low || number > n.high)
        usage(argument + " needs a number from " + std::to_string(n.low) + " to " + std::to_string(n.high));
      *n.field = int(number);
      known = true;
    }
    if (!known) usage("unknown option " + argument);
  }
  return s;
}

// Every named line short enough to be played whole, in the files' order.
std::vector<OpeningLine> read_openings(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".tsv") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  std::vector<OpeningLine> lines;
  for (const std::string& file : files) {
    std::string error;
    if (!read_opening_lines(file, lines, error)) usage(error);
  }
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const OpeningLine& l) { return int(l.moves.size()) > OpeningPliesMax; }),
              lines.end());
  if (lines.empty()) usage("no opening lines in " + folder);
  return lines;
}

// One job's puzzles and counts, as tab-separated lines the parent reads back.
void run_job(int job, const Settings& settings, const std::vector<OpeningLine>& openings, FILE* out) {
  Application::initialize();
  std::map<std::string, int> counts;
  for (int game = job; game < settings.games; game += settings.jobs) {
    for (const Found& f : mine_game(game, settings, openings, counts)) {
      std::string moves, themes;
      for (const std::string& m : f.puzzle.moves) moves += (moves.empty() ? "" : " ") + m;
      for (const std::string& t : f.puzzle.themes) themes += (themes.empty() ? "" : " ") + t;
      std::fprintf(out, "P\t%d\t%d\t%s\t%s\t%d\t%d\t%s\t%s\n", f.game, f.ply, f.puzzle.fen.c_str(), moves.c_str(),
                   f.puzzle.rating, f.puzzle.ratingDeviation, themes.c_str(), f.puzzle.openingTags.c_str());
    }
    if (job == 0) std::fprintf(stderr, "\rgames %d/%d, puzzles so far %d", game + 1, settings.games, counts["kept"]);
  }
  for (const auto& c : counts) std::fprintf(out, "C\t%s\t%d\n", c.first.c_str(), c.second);
  std::fflush(out);
  Application::free_resources();
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

}  // namespace

int main(int argc, char* argv[]) {
  const Settings settings = parse_arguments(argc, argv);
  const std::vector<OpeningLine> openings = read_openings(settings.openings);
  const auto started = std::chrono::steady_clock::now();

  std::vector<FILE*> outputs;
  std::vector<pid_t> children;
  for (int job = 0; job < settings.jobs; job++) {
    FILE* out = std::tmpfile();
    if (!out) usage(std::string("no temporary file: ") + std::strerror(errno));
    const pid_t child = fork();
    if (child < 0) usage(std::string("cannot start a job: ") + std::strerror(errno));
    if (child == 0) {
      run_job(job, settings, openings, out);
      std::_Exit(0);
    }
    outputs.push_back(out);
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status;
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) usage("a job failed");
  }

  std::vector<Found> found;
  std::map<std::string, int> counts;
  for (FILE* out : outputs) {
    std::rewind(out);
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out)) {
      std::string text(buffer);
      if (!text.empty() && text.back() == '\n') text.pop_back();
      const std::vector<std::string> f = split(text, '\t');
      if (f[0] == "C" && f.size() == 3) counts[f[1]] += std::atoi(f[2].c_str());
      if (f[0] != "P" || f.size() != 9) continue;
      Found p{std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), {}};
      p.puzzle.fen = f[3];
      p.puzzle.moves = split(f[4], ' ');
      p.puzzle.rating = std::atoi(f[5].c_str());
      p.puzzle.ratingDeviation = std::atoi(f[6].c_str());
      p.puzzle.themes = split(f[7], ' ');
      p.puzzle.openingTags = f[8];
      found.push_back(p);
    }
    std::fclose(out);
  }
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.game != b.game ? a.game < b.game : a.ply < b.ply; });

  std::filesystem::create_directories(std::filesystem::path(settings.output).parent_path());
  FILE* csv = std::fopen(settings.output.c_str(), "w");
  if (!csv) usage("cannot write " + settings.output + ": " + std::strerror(errno));
  std::fprintf(csv, "%s\n", PuzzleCsvHeader);
  // Past the cap, one-move puzzles give way first, the latest games' first: longer lines are rarer.
  std::set<std::string> positions, ids;
  std::vector<const Found*> unique;
  for (const Found& f : found)
    if (positions.insert(f.puzzle.fen).second) unique.push_back(&f);
  size_t oneMoveKept = 0;
  const size_t longer = size_t(
      std::count_if(unique.begin(), unique.end(), [](const Found* f) { return f->puzzle.moves.size() > 2; }));
  const size_t oneMoveRoom = size_t(settings.keep) > longer ? size_t(settings.keep) - longer : 0;
  std::vector<int> ratings;
  for (const Found* f : unique) {
    if (ratings.size() == size_t(settings.keep)) break;
    if (f->puzzle.moves.size() <= 2 && oneMoveKept++ >= oneMoveRoom) continue;
    std::string id;
    for (int attempt = 0; !ids.insert(id = puzzle_id(f->puzzle, attempt)).second; attempt++) {
    }
    std::fprintf(csv, "%s\n", csv_row(id, f->puzzle).c_str());
    ratings.push_back(f->puzzle.rating);
  }
  std::fclose(csv);

  std::sort(ratings.begin(), ratings.end());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  auto at = [&](double share) { return ratings.empty() ? 0 : ratings[size_t(share * double(ratings.size() - 1))]; };
  std::fprintf(stderr,
               "\ngames %d, plies %d, candidates %d, verified %d, written %zu (repeated positions dropped, one-move\n"
               "puzzles past %d in all left out)\n"
               "ratings: min %d, 10%% %d, median %d, 90%% %d, max %d; %.0f s with %d jobs\n",
               counts["games"], counts["plies"], counts["candidates"], counts["kept"], ratings.size(), settings.keep,
               at(0), at(0.1), at(0.5), at(0.9), at(1), seconds, settings.jobs);
  return 0;
}
