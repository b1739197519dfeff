/*
 * Turns a folder of tab-separated files into one list of opening lines: the files are found and
 * sorted, each row is split into columns, and the move text is reduced to bare moves. The first
 * failure ends the reading with a message in error, while lines already appended stay in the
 * caller's vector.
 */
#include "tools/book/opening_lines.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const char* const Header = "eco\tname\tpgn";

// A separator at the very end adds no empty part, so "B90\tname\t" gives two columns and is
// refused as a row without moves.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// "12." and "12..." number moves; "12.e4" carries its move after the dots.
std::string without_move_number(const std::string& word) {
  size_t i = 0;
  while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) i++;
  // Digits alone or digits without a dot come back unchanged. "12." comes back empty, which the
  // caller drops, and "12...c5" gives "c5".
  if (i == 0 || i == word.size() || word[i] != '.') return word;
  while (i < word.size() && word[i] == '.') i++;
  return word.substr(i);
}

}  // namespace

bool read_opening_lines(const std::string& path, std::vector<OpeningLine>& lines, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }

  std::string row;
  // Blank rows are counted too, so the number in origin matches the line an editor shows.
  for (int number = 1; std::getline(in, row); number++) {
    // Removes what is left of a Windows line ending, which would otherwise stick to the last move
    // and keep the header from matching.
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (row.empty() || (number == 1 && row == Header)) continue;

    const std::string origin = path + ":" + std::to_string(number);
    const std::vector<std::string> columns = split(row, '\t');
    if (columns.size() != 3) {
      error = origin + ": expected the three columns eco, name and pgn";
      return false;
    }

    OpeningLine line{origin, columns[0], columns[1], {}};
    std::istringstream words(columns[2]);
    for (std::string word; words >> word;) {
      const std::string move = without_move_number(word);
      if (!move.empty()) line.moves.push_back(move);
    }
    lines.push_back(line);
  }
  return true;
}

bool opening_files(const std::string& folder, std::vector<std::string>& files, std::string& error) {
  std::error_code code;
  // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
  // an exception, and the check below reports it.
  for (const auto& item : std::filesystem::directory_iterator(folder, code))
    if (item.path().extension() == ".tsv") files.push_back(item.path().string());
  if (code || files.empty()) {
    error = folder + ": no opening lines (*.tsv) found";
    return false;
  }
  // Directory iteration has no specified order.
  std::sort(files.begin(), files.end());
  return true;
}

bool read_opening_folder(const std::string& folder, std::vector<OpeningLine>& lines, std::string& error) {
  std::vector<std::string> files;
  if (!opening_files(folder, files, error)) return false;
  for (const std::string& file : files)
    if (!read_opening_lines(file, lines, error)) return false;
  return true;
}
