/*
 * Turns the table's text into a map from position hash to opening and looks positions up in it by
 * FEN. Read takes the keys ready-made from the text, so whatever wrote them must hash exactly as
 * OpeningKey does, or lookups miss. Openings are returned as pointers into the map, which the next
 * Read makes invalid.
 */
#include "game/opening_names.h"

#include <sstream>

namespace
{

const uint64_t FnvOffset = 14695981039346656037ull;
const uint64_t FnvPrime = 1099511628211ull;
const int KeyFields = 4;

} // namespace

uint64_t OpeningKey(const std::string& fen)
{
  uint64_t hash = FnvOffset;
  int spaces = 0;
  for(const char c : fen)
  {
    // Stops at the fourth space without hashing it, so "... w KQkq - 0 1" and its first four
    // fields alone give the same key.
    if(c == ' ' && ++spaces == KeyFields)
      break;
    hash = (hash ^ uint8_t(c)) * FnvPrime;
  }
  return hash;
}

bool eOpeningNames::Read(const std::string& text, std::string& why)
{
  byKey.clear();
  deepest = 0;
  std::istringstream lines(text);
  std::string row;
  if(!std::getline(lines, row) || row.compare(0, 8, "deepest ") != 0 || !(std::istringstream(row.substr(8)) >> deepest))
  {
    why = "its first line is not \"deepest <plies>\"";
    deepest = 0;
    return false;
  }
  for(int number = 2; std::getline(lines, row); ++number)
  {
    const size_t keyEnd = row.find('\t');
    const size_t ecoEnd = keyEnd == std::string::npos ? keyEnd : row.find('\t', keyEnd + 1);
    uint64_t key = 0;
    std::istringstream keyText(row.substr(0, keyEnd));
    // eof() demands that the whole field was hexadecimal: "12g" yields 12 but stops at the g, so
    // the table is refused.
    if(ecoEnd == std::string::npos || !(keyText >> std::hex >> key) || !keyText.eof())
    {
      why = "line " + std::to_string(number) + " is not a key, an ECO code and a name";
      byKey.clear();
      deepest = 0;
      return false;
    }
    // Of two rows with the same key the later one stays.
    byKey[key] = eOpening{ row.substr(keyEnd + 1, ecoEnd - keyEnd - 1), row.substr(ecoEnd + 1) };
  }
  return true;
}

const eOpening* eOpeningNames::Find(const std::string& fen) const
{
  const auto found = byKey.find(OpeningKey(fen));
  return found == byKey.end() ? nullptr : &found->second;
}

const eOpening* OpeningOfPositions(const eOpeningNames& names, const std::vector<std::string>& fens)
{
  for(auto fen = fens.rbegin(); fen != fens.rend(); ++fen)
    if(const eOpening* opening = names.Find(*fen))
      return opening;
  return nullptr;
}
