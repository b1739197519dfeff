#ifndef VARNOK_GAME_OPENING_NAMES_H
#define VARNOK_GAME_OPENING_NAMES_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The names of the openings, by position: the table res/opening_names.tsv, made by
// tools/book/make_opening_names from the named opening lines. Its first line is
// "deepest <plies>", the longest line's length; then a row a named position: the position's
// key in hexadecimal, its ECO code and its name, tab-separated.
struct eOpening
{
  std::string eco;  // "B90"
  std::string name; // "Sicilian Defense: Najdorf Variation"
};

// A position's key: the 64-bit FNV-1a hash of its FEN's first four fields (placement, side
// to move, castling, en passant), so that the move counters do not tell positions apart.
uint64_t OpeningKey(const std::string& fen);

class eOpeningNames
{
public:
  // Replaces the table by the text's; false, with why and an empty table, when it is damaged.
  bool Read(const std::string& text, std::string& why);
  // The name of the position of the FEN; null when it has none.
  const eOpening* Find(const std::string& fen) const;
  // The plies of the longest named line; 0 for an empty table.
  int Deepest() const { return deepest; }

private:
  std::unordered_map<uint64_t, eOpening> byKey;
  int deepest = 0;
};

// The opening of a game from the FENs of the positions it reached, in order: that of the last
// one with a name (by position, so a transposition into a named line is named too); null
// while none has one.
const eOpening* OpeningOfPositions(const eOpeningNames& names, const std::vector<std::string>& fens);

#endif
