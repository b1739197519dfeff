// Writes the game's table of opening names from the named opening lines.
// Usage, from the project root:
//   make_opening_names [openings-folder [table-file]]
// (defaults tools/book/openings and res/opening_names.tsv).

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/protocol/application.h"
#include "tools/book/opening_lines.h"
#include "tools/book/opening_names_table.h"

int main(int argc, char* argv[]) {
  if (argc > 3) {
    std::fprintf(stderr, "usage: make_opening_names [openings-folder [table-file]]\n");
    return 2;
  }
  const std::string folder = argc > 1 ? argv[1] : "tools/book/openings";
  const std::string path = argc > 2 ? argv[2] : "res/opening_names.tsv";
  Application::initialize();
  std::vector<OpeningLine> lines;
  std::string table, error;
  if (!read_opening_folder(folder, lines, error) || !opening_names_table(lines, table, error)) {
    std::fprintf(stderr, "make_opening_names: %s\n", error.c_str());
    return 1;
  }
  std::ofstream out(path, std::ios::binary);
  if (!(out << table) || !out.flush()) {
    std::fprintf(stderr, "make_opening_names: %s cannot be written\n", path.c_str());
    return 1;
  }
  std::fprintf(stderr, "%zu lines: %s written\n", lines.size(), path.c_str());
  return 0;
}
