// Builds the opening book from named opening lines: every move the lines play gets the
// number of lines behind it as its weight, and moves the engine's own search finds
// clearly worse than the best one are left out.
//
//   make_book [--depth N] [--plies N] [openings-folder [book-file]]
//
// Run from the project root; the defaults rebuild res/book/performance.bin. The moves left
// out are listed on the standard output, the progress and a summary on the error output.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/notation.h"
#include "engine/protocol/application.h"
#include "tools/book/opening_lines.h"
#include "tools/book/opening_tree.h"
#include "tools/book/polyglot_writer.h"
#include "tools/book/vetting.h"

namespace {

struct Settings {
  std::string openings = "tools/book/openings";
  std::string book = "res/book/performance.bin";
  int depth = 7;    // of the search that vets each move
  int plies = 20;   // of each line that go into the book
  int margin = 50;  // centipawns a move may lose against the best one: half a pawn
};

int fail(const std::string& message) {
  std::fprintf(stderr, "make_book: %s\n", message.c_str());
  return 1;
}

bool read_number(const char* text, int& value) {
  char* end;
  const long number = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || number < 1 || number > 100) return false;
  value = int(number);
  return true;
}

bool parse_arguments(int argc, char* argv[], Settings& settings, std::string& error) {
  std::vector<std::string> paths;
  for (int i = 1; i < argc; i++) {
    const std::string argument = argv[i];
    int* number = argument == "--depth" ? &settings.depth : argument == "--plies" ? &settings.plies : nullptr;
    if (number) {
      if (i + 1 == argc || !read_number(argv[++i], *number)) {
        error = argument + " needs a number from 1 to 100";
        return false;
      }
    } else if (argument.rfind("--", 0) == 0) {
      error = "unknown option " + argument;
      return false;
    } else
      paths.push_back(argument);
  }
  if (paths.size() > 2) {
    error = "usage: make_book [--depth N] [--plies N] [openings-folder [book-file]]";
    return false;
  }
  if (paths.size() > 0) settings.openings = paths[0];
  if (paths.size() > 1) settings.book = paths[1];
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto start = std::chrono::steady_clock::now();
  Settings settings;
  std::string error;
  std::vector<OpeningLine> lines;
  if (!parse_arguments(argc, argv, settings, error) || !read_opening_folder(settings.openings, lines, error))
    return fail(error);

  Application::initialize();

  OpeningTree tree;
  for (const OpeningLine& line : lines)
    if (!tree.add_line(line, settings.plies, error)) return fail(error);

  size_t moveCount = 0;
  for (const auto& [key, position] : tree.positions()) moveCount += position.lines.size();
  std::fprintf(stderr, "%zu lines: %zu positions, %zu moves; vetting at depth %d\n", lines.size(),
               tree.positions().size(), moveCount, settings.depth);

  const MoveVetter vetter(settings.depth, settings.margin);
  std::vector<PolyglotEntry> entries;
  size_t done = 0, dropped = 0, bookPositions = 0;
  int deepest = 0;
  for (const auto& [key, position] : tree.positions()) {
    std::vector<Move> moves;
    for (const auto& candidate : position.lines) moves.push_back(candidate.first);
    const auto verdicts = vetter.vet(position.fen, moves);
    if (!verdicts) return fail("the search gave no score in " + position.fen);

    bookPositions += std::any_of(verdicts->begin(), verdicts->end(), [](const MoveVerdict& v) { return v.kept; });
    for (const MoveVerdict& verdict : *verdicts) {
      if (!verdict.kept) {
        dropped++;
        std::printf("dropped %s (%d lines, %d cp) in %s\n", move_to_string(verdict.move).c_str(),
                    position.lines.at(verdict.move), verdict.value, position.fen.c_str());
        continue;
      }
      entries.push_back({key, verdict.move, uint16_t(std::min(position.lines.at(verdict.move), 0xFFFF))});
      deepest = std::max(deepest, position.ply + 1);
    }
    if (++done % 100 == 0) std::fprintf(stderr, "%zu of %zu positions vetted\n", done, tree.positions().size());
  }

  if (!write_polyglot_book(settings.book, entries, error)) return fail(error);

  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  std::fprintf(stderr, "%s: %zu positions, %zu entries (%zu moves dropped), book moves up to ply %d, %lld s\n",
               settings.book.c_str(), bookPositions, entries.size(), dropped, deepest, (long long)seconds.count());
  Application::free_resources();
  return 0;
}
