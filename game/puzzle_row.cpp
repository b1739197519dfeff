/*
 * Turns one comma-separated line into a puzzle row, giving up at the first check that fails, so
 * that a caller gets a filled row or nothing. The checks look at form alone; the id and themes are
 * copied as they are.
 */
#include "game/puzzle_row.h"

#include <cstdlib>
#include <sstream>

namespace {

enum Column { Id, Fen, Moves, Rating, RatingDeviation, Popularity, NbPlays, Themes, GameUrl, OpeningTags, Columns };
// The columns a puzzle needs; the later ones may be missing.
constexpr int ColumnsNeeded = Themes + 1;
// The longest line a puzzle file's row can sensibly be.
constexpr size_t RowLengthMax = 4096;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  // An empty last part is lost while an empty middle one is kept: "a,,b," gives "a", "" and "b".
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

bool is_coordinate_move(const std::string& move) {
  auto file = [](char c) { return c >= 'a' && c <= 'h'; };
  auto rank = [](char c) { return c >= '1' && c <= '8'; };
  if (move.size() != 4 && move.size() != 5) return false;
  if (!file(move[0]) || !rank(move[1]) || !file(move[2]) || !rank(move[3])) return false;
  return move.size() == 4 || std::string("qrbn").find(move[4]) != std::string::npos;
}

}  // namespace

std::optional<PuzzleRow> read_puzzle_row(const std::string& raw) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > RowLengthMax) return std::nullopt;
  std::vector<std::string> columns = split(line, ',');
  if (int(columns.size()) < ColumnsNeeded) return std::nullopt;
  // Pads the missing later columns with empty text, so that reading the opening tags by index
  // stays in range.
  columns.resize(Columns);

  PuzzleRow row;
  row.id = columns[Id];
  row.fen = columns[Fen];
  row.moves = split(columns[Moves], ' ');
  if (row.moves.size() < 2) return std::nullopt;
  for (const std::string& m : row.moves)
    if (!is_coordinate_move(m)) return std::nullopt;
  char* end;
  const long rating = std::strtol(columns[Rating].c_str(), &end, 10);
  // Text after the digits is refused, as in "1500x"; an empty column needs its own test because
  // strtol would read it as 0.
  if (columns[Rating].empty() || *end || rating < 0 || rating > 4000) return std::nullopt;
  row.rating = int(rating);
  row.themes = split(columns[Themes], ' ');
  row.openingTags = columns[OpeningTags];
  return row;
}
