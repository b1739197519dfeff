#ifndef VARNOK_TOOLS_PUZZLES_PUZZLE_RECORD_H
#define VARNOK_TOOLS_PUZZLES_PUZZLE_RECORD_H

// A puzzle as a row of the column layout of lichess's public puzzle database, so that other
// tools read the file: the FEN before the opponent's move, the moves from that move on.

#include <string>
#include <vector>

#include "tools/puzzles/puzzle_line.h"

extern const char* const PuzzleCsvHeader;

struct Puzzle {
  std::string fen;                 // before the opponent's move
  std::vector<std::string> moves;  // the opponent's move, then the solution
  int rating = 0;
  int ratingDeviation = 0;
  std::vector<std::string> themes;
  std::string openingTags;
};

// The themes that follow from the line and where it stands: mateInN, the length
// (oneMove, short, long, veryLong), the phase, advantage or crushing, promotion.
std::vector<std::string> puzzle_themes(const PuzzleLine& line, const std::string& startFen, int gamePly);
// lichess's tags of a named opening: "Sicilian_Defense Sicilian_Defense_Najdorf_Variation".
std::string opening_tags(const std::string& openingName);
// Five base-62 characters from the puzzle's position and moves: the same puzzle keeps its id.
std::string puzzle_id(const Puzzle& puzzle, int attempt);
std::string csv_row(const std::string& id, const Puzzle& puzzle);

#endif
