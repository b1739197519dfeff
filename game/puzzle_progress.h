#ifndef VARNOK_GAME_PUZZLE_PROGRESS_H
#define VARNOK_GAME_PUZZLE_PROGRESS_H

#include <set>
#include <string>

#include "game/kept_file.h"
#include "game/player_rating.h"

// The player's puzzle rating, the current streak, the puzzles solved and the endgame drills
// passed, kept with the player's files. The rating moves by the same Elo rule as the game rating, each puzzle
// counting as a game against its own rating.
struct ePuzzleProgress
{
  ePlayerRating rating; // `games` counts the puzzles played
  int streak = 0;       // solved in a row
  std::set<std::string> solved;
  std::set<std::string> drills; // their keys
};

// The file's name among the player's files.
extern const char* const PuzzleProgressName;

// "rating: 1234\nplayed: 17\nstreak: 2\nsolved: id id\ndrills: kqk krk\n".
std::string PuzzleProgressText(const ePuzzleProgress& progress);
// False, leaving progress as it is, unless the text is a whole file of that form; a file
// from before the drills, without their line, reads too.
bool ParsePuzzleProgress(const std::string& text, ePuzzleProgress& progress);

// The progress after one puzzle of that rating, solved or not (a hint or a wrong move).
ePuzzleProgress AfterPuzzle(const ePuzzleProgress& before, const std::string& id, int puzzleRating, bool solved);

struct ePuzzleProgressFile : eKeptFileRead
{
  ePuzzleProgress progress;
};

// The stored progress; the start when there is none. A damaged file is set aside (renamed
// beside itself) and the start taken instead.
ePuzzleProgressFile LoadPuzzleProgress(const std::string& name);
// Empty, or why it could not be written.
std::string StorePuzzleProgress(const std::string& name, const ePuzzleProgress& progress);

#endif
