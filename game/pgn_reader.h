#ifndef VARNOK_GAME_PGN_READER_H
#define VARNOK_GAME_PGN_READER_H

#include <string>
#include <vector>

// The games of a PGN file, as the game's own record and other chess programs write them:
// tag pairs (a FEN tag gives the start of a game set up from a position), then movetext whose comments ({...} and ;...), annotation glyphs ($n), side
// lines ((...)), move numbers and result are skipped. Line ends may be CRLF. Only what the
// games list shows and the main line's moves are kept.
struct ePgnEntry
{
  std::string white, black, result, date;
  std::vector<std::string> moves; // short algebraic notation, as written
  bool annotated = false;         // it names an annotator: a reviewed copy
  std::string fen;                // where a game set up from a position starts; empty from the initial one
};

// Files larger than this are not read: far beyond a few thousand games, and a handheld's memory.
const size_t MaxPgnBytes = 8 << 20;

// Where the games of a text cut from the end of a larger record begin, leaving out the one the
// cut fell in: at the first tag after a blank line (what separates two games), else at the
// first tag line; the text's size when it holds neither.
size_t FirstWholeGame(const std::string& text);

// The games of the text in file order, leaving out any with a word that is no move; false,
// with why in `error`, when it holds none.
bool ReadPgn(const std::string& text, std::vector<ePgnEntry>& games, std::string& error);

#endif
