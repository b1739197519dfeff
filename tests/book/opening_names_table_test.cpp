/*
 * Checks the table of opening names built from opening lines. The first test builds it from the
 * folder of lines and compares it with the shipped file, so a change to either the lines or the
 * generator calls for a rebuilt file. Its paths are relative and need the project root as working
 * directory. The second test uses a few lines made up in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/protocol/application.h"
#include "tools/book/opening_lines.h"
#include "tools/book/opening_names_table.h"

namespace {

// The shipped table is what the generator makes of the opening lines today.
TEST(OpeningNamesTable, TheShippedTableIsTheGeneratorsOutput) {
  Application::initialize();
  std::vector<OpeningLine> lines;
  std::string table, error;
  ASSERT_TRUE(read_opening_folder("tools/book/openings", lines, error)) << error;
  ASSERT_TRUE(opening_names_table(lines, table, error)) << error;
  std::ostringstream shipped;
  shipped << std::ifstream("res/opening_names.tsv", std::ios::binary).rdbuf();
  // Compared inside EXPECT_TRUE, so a mismatch prints the hint and not two whole tables.
  EXPECT_TRUE(shipped.str() == table) << "rebuild it: build/<dir>/tools/book/make_opening_names";
}

TEST(OpeningNamesTable, APositionTakesTheShortestLinesNameAndAnIllegalMoveIsReported) {
  Application::initialize();
  // t:1 and t:2 reach one position by different move orders, both in five moves, so length does
  // not decide between them.
  const std::vector<OpeningLine> lines = {
      {"t:1", "C50", "Italian Game: a long way", {"e4", "e5", "Bc4", "Nc6", "Nf3"}},
      {"t:2", "C50", "Italian Game", {"e4", "e5", "Nf3", "Nc6", "Bc4"}},
      {"t:3", "C20", "King's Pawn Game", {"e4", "e5"}},
  };
  std::string table, error;
  ASSERT_TRUE(opening_names_table(lines, table, error)) << error;
  EXPECT_EQ(table.substr(0, table.find('\n')), "deepest 5");
  EXPECT_NE(table.find("\tC50\tItalian Game: a long way\n"), std::string::npos) << "first read among equals";
  EXPECT_EQ(table.find("\tC50\tItalian Game\n"), std::string::npos) << table;
  EXPECT_NE(table.find("\tC20\tKing's Pawn Game\n"), std::string::npos);

  // After e4 Black's own pawn still stands on e7, so the king cannot go there.
  const std::vector<OpeningLine> bad = {{"t:9", "A00", "Nonsense", {"e4", "Ke7"}}};
  EXPECT_FALSE(opening_names_table(bad, table, error));
  EXPECT_EQ(error.compare(0, 17, "t:9: \"Ke7\" is no "), 0) << error;
}

}  // namespace
