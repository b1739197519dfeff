#ifndef VARNOK_GAME_PGN_GAME_H
#define VARNOK_GAME_PGN_GAME_H

#include <string>
#include <utility>
#include <vector>

// One finished game in the PGN export form that other chess programs read: the
// seven tag roster, SetUp and FEN for a game set up from a position, the opening's ECO and
// Opening tags when it has a name, any more tags, a blank
// line, the movetext in lines of at most 79 characters
// (a comment is not broken) ending with the result, and a blank line.
struct ePgnGame
{
  std::string date; // "YYYY.MM.DD"
  std::string white;
  std::string black;
  std::string result;   // "1-0", "0-1" or "1/2-1/2"
  std::string movetext; // numbered SAN moves: "1. e4 e5 2. Nf3"
  std::string ending;   // how it ended, as a comment before the result; may be empty
  std::string eco;      // "B90"; empty for none, and then no opening tags
  std::string opening;  // "Sicilian Defense: Najdorf Variation"
  std::string fen;      // where a game set up from a position starts; empty for the initial one
  // Tags after the roster, name and value.
  std::vector<std::pair<std::string, std::string>> moreTags;
};

std::string PgnGameText(const ePgnGame& game);

#endif
