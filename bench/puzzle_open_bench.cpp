// How long a puzzle takes to open, as the game's puzzle line does it once the engine has
// started: the shipped puzzles and the player's own read, the progress read, the puzzle
// nearest the rating chosen and its position given to the engine. Prints the first opening
// (the file not yet in the page cache, if it was dropped) and the median and slowest of the
// next ones. Run from the project root (res/ is read from the current folder).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/protocol/engine_front.h"
#include "game/chess_game.h"
#include "game/engine_text.h"
#include "game/move.h"
#include "game/puzzle_progress.h"
#include "game/puzzle_set.h"

namespace
{

const int Openings = 21;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The whole opening's milliseconds; those of reading the puzzles alone in `reading`.
double OpenOnce(double& reading)
{
  const Clock::time_point start = Clock::now();
  const std::vector<PuzzleRow> rows = LoadPuzzles("no-such-player-puzzles.csv");
  reading = Since(start);
  const ePuzzleProgressFile progress = LoadPuzzleProgress("no-such-progress.txt");
  const size_t next = NextPuzzle(rows, progress.progress.rating.rating, progress.progress.solved, {});
  if(next == rows.size())
  {
    std::fprintf(stderr, "no puzzle to open: run from the project root\n");
    return -1;
  }
  eChessGame game;
  game.start = "fen " + rows[next].fen;
  ParseMoves(rows[next].moves.front(), game.moves);
  AskEngine(game.PositionCommand());
  return Since(start);
}

} // namespace

int main()
{
  start_engine();
  std::vector<double> times, readings;
  for(int i = 0; i < Openings; ++i)
  {
    double reading = 0;
    const double ms = OpenOnce(reading);
    if(ms < 0)
      return 1;
    times.push_back(ms);
    readings.push_back(reading);
  }
  std::sort(readings.begin() + 1, readings.end());
  const double first = times.front();
  times.erase(times.begin());
  std::sort(times.begin(), times.end());
  std::printf("puzzle opening: first %.1f ms, median %.1f ms, slowest %.1f ms of %d\n", first,
              times[times.size() / 2], times.back(), Openings - 1);
  std::printf("of which reading the puzzles: first %.1f ms, median %.1f ms\n", readings.front(),
              readings[readings.size() / 2 + 1]);
  stop_engine();
  return 0;
}
