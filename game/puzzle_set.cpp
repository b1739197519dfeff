/*
 * Loads puzzles from two files into one list and picks the next to offer by its index there. It
 * keeps no state between calls: the caller brings the rating and the ids solved and tried, and a
 * file that fails to read simply adds no rows.
 */
#include "game/puzzle_set.h"

#include <cstdlib>
#include <sstream>

#include "io/file_text.h"
#include "io/resource.h"

namespace
{

// The shipped file is ours and small; the cap only guards against a damaged install.
const size_t MaxShippedPuzzleBytes = 8 << 20;

std::vector<PuzzleRow> ReadFile(const std::string& name, size_t cap)
{
  const xIo::eFileText file = xIo::ReadFileText(name, cap, xIo::eFilePart::Start);
  return file.error.empty() ? ReadPuzzleRows(file.text, file.cut) : std::vector<PuzzleRow>();
}

} // namespace

const char* const ShippedPuzzlesName = "res/puzzles/puzzles.csv";
const char* const PlayerPuzzlesName = "puzzles.csv";

std::vector<PuzzleRow> ReadPuzzleRows(const std::string& text, bool cut)
{
  std::vector<PuzzleRow> rows;
  // Keeps up to and including the last newline: "a\nb" becomes "a\n". With no newline at all, npos
  // + 1 wraps to 0 and nothing is left.
  const std::string whole = cut ? text.substr(0, text.rfind('\n') + 1) : text;
  std::istringstream in(whole);
  for(std::string line; std::getline(in, line);)
    if(std::optional<PuzzleRow> row = read_puzzle_row(line))
      rows.push_back(std::move(*row));
  return rows;
}

std::vector<PuzzleRow> LoadPuzzles(const std::string& playerFile)
{
  std::vector<PuzzleRow> rows = ReadFile(xIo::Resource(ShippedPuzzlesName), MaxShippedPuzzleBytes);
  std::vector<PuzzleRow> own = ReadFile(playerFile, MaxPlayerPuzzleBytes);
  rows.insert(rows.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
  return rows;
}

size_t NextPuzzle(const std::vector<PuzzleRow>& rows, int rating, const std::set<std::string>& solved,
                  const std::set<std::string>& tried)
{
  // Named rather than temporary, since the passes hold references to it.
  const std::set<std::string> none;
  // Each pass lets in more: fresh ones, then those tried and failed, then the solved too.
  const struct
  {
    const std::set<std::string>& solvedOut;
    const std::set<std::string>& triedOut;
  } passes[] = { { solved, tried }, { solved, none }, { none, none } };
  for(const auto& pass : passes)
  {
    // rows.size() stands for no candidate yet. A tie keeps the earlier row, so for a player at
    // 1500 rows rated 1450, 1530 and 1470 give the 1530 one.
    size_t best = rows.size();
    for(size_t i = 0; i < rows.size(); ++i)
      if(!pass.solvedOut.count(rows[i].id) && !pass.triedOut.count(rows[i].id) &&
         (best == rows.size() || std::abs(rows[i].rating - rating) < std::abs(rows[best].rating - rating)))
        best = i;
    if(best < rows.size())
      return best;
  }
  return rows.size();
}
