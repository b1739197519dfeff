/*
 * Loads reference positions with their expected leaf counts for the tests that walk move trees. A
 * file that cannot be opened gives an empty list and no error, so a caller that needs cases must
 * check the size.
 */
#ifndef VARNOK_TESTS_CORE_PERFT_DATA_H
#define VARNOK_TESTS_CORE_PERFT_DATA_H

// Reads the perft position file: one FEN per line followed by ";D<depth> <count>" fields.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct PerftCase {
  std::string fen;
  std::vector<std::pair<int, uint64_t>> counts;  // depth, leaf count
};

inline std::vector<PerftCase> read_perft_cases(const std::string& path) {
  std::vector<PerftCase> cases;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream fields(line);
    PerftCase c;
    std::getline(fields, c.fen, ';');
    std::string field;
    while (std::getline(fields, field, ';')) {
      int depth = 0;
      uint64_t count = 0;
      // Both numbers must parse, otherwise the field is dropped silently and the case keeps its
      // other counts.
      if (std::sscanf(field.c_str(), "D%d %" SCNu64, &depth, &count) == 2)
        c.counts.emplace_back(depth, count);
    }
    cases.push_back(c);
  }
  return cases;
}

#endif
