#ifndef VARNOK_GAME_PUZZLE_ATTEMPT_H
#define VARNOK_GAME_PUZZLE_ATTEMPT_H

// One puzzle being solved: the move the player must find next, the opponent's replies, and
// how it ended. The row's first move is the opponent's, which sets the puzzle.

#include <string>

#include "game/puzzle_row.h"

class ePuzzleAttempt
{
public:
  enum class eTry { Right, Solved, Wrong };

  explicit ePuzzleAttempt(const PuzzleRow& row);

  const PuzzleRow& Row() const { return row; }
  // The opponent's move that sets the puzzle; the player's side is the other.
  const std::string& SettingMove() const { return row.moves.front(); }
  // The player's move due now: shown after a wrong move or as the hint.
  const std::string& Expected() const { return row.moves[next]; }
  // Right: the opponent answers with Reply(). A mate solves the last step whichever
  // move gives it. A wrong move or a hint fails the puzzle; it can still be played out.
  eTry Try(const std::string& move, bool givesMate);
  const std::string& Reply() const { return row.moves[next - 1]; }
  void UseHint() { failed = true; }

  bool Done() const { return next >= row.moves.size(); }
  bool Solved() const { return Done() && !failed; }
  bool Failed() const { return failed; }

private:
  PuzzleRow row;
  size_t next = 1;
  bool failed = false;
};

#endif
