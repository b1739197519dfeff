#ifndef VARNOK_GAME_PUZZLE_ROW_H
#define VARNOK_GAME_PUZZLE_ROW_H

// One line of a puzzle file in the column layout of lichess's puzzle database:
// PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags.
// The FEN is the position before the opponent's move; Moves starts with that move and goes
// on with the solution, in coordinate notation.

#include <optional>
#include <string>
#include <vector>

struct PuzzleRow {
  std::string id;
  std::string fen;
  std::vector<std::string> moves;
  int rating = 0;
  std::vector<std::string> themes;
  std::string openingTags;
};

// Nothing for the header, a line with too few columns, no moves after the opponent's,
// a move that is not coordinate text or a rating that is not a number. The position is
// not checked here: the engine judges it when the puzzle is set up.
std::optional<PuzzleRow> read_puzzle_row(const std::string& line);

#endif
