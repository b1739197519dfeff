#ifndef VARNOK_GAME_PUZZLE_SET_H
#define VARNOK_GAME_PUZZLE_SET_H

#include <set>
#include <string>
#include <vector>

#include "game/puzzle_row.h"

// The puzzles on offer: the shipped file's and those of the player's own file.

// The shipped puzzles, among the game's data.
extern const char* const ShippedPuzzlesName;
// The player's own puzzle file, in the player's folder, in the same layout.
extern const char* const PlayerPuzzlesName;
// Of the player's file, only its first 4 MB are read (some 40,000 rows), so that a copy of
// the whole public database opens at once and fits the handheld's memory.
const size_t MaxPlayerPuzzleBytes = 4 << 20;

// The rows of a puzzle file's text that read as puzzles; the header and bad rows are skipped.
// A text cut by the reader's cap loses its last, partial line.
std::vector<PuzzleRow> ReadPuzzleRows(const std::string& text, bool cut = false);
// The shipped puzzles followed by the player's (none when the file is missing or unreadable).
std::vector<PuzzleRow> LoadPuzzles(const std::string& playerFile);

// The puzzle to offer: the one rated nearest the player, first among those neither solved
// nor tried yet, then among those not solved, then among all; rows.size() when there are none.
size_t NextPuzzle(const std::vector<PuzzleRow>& rows, int rating, const std::set<std::string>& solved,
                  const std::set<std::string>& tried);

#endif
