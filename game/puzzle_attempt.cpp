#include "game/puzzle_attempt.h"

#include <cassert>

ePuzzleAttempt::ePuzzleAttempt(const PuzzleRow& puzzle) : row(puzzle)
{
  assert(row.moves.size() >= 2);
}

ePuzzleAttempt::eTry ePuzzleAttempt::Try(const std::string& move, bool givesMate)
{
  assert(!Done());
  const bool last = next + 1 == row.moves.size();
  if(move != Expected() && !(last && givesMate))
  {
    failed = true;
    return eTry::Wrong;
  }
  // The player's move, then the opponent's reply, which Reply() names.
  next += last ? 1 : 2;
  return Done() ? eTry::Solved : eTry::Right;
}
