// How long the engine takes to judge every move of a 40-move game in review, run as the
// game runs it: headless, one analysis slice after another between frames (without the
// frames' sleep). Prints the time, the frames it took and the longest frame, which bounds
// how long a key waits.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/play_mode.h"
#include "game/review_mode.h"
#include "game/shell.h"
#include "game/review.h"
#include "ui/desktop.h"

namespace
{

// Eighty plies of the engine against itself at depth 5, from 1. e4 c5.
const char* const FortyMoves =
  "e2e4 c7c5 b1c3 b8c6 g1f3 g8f6 f1d3 c6b4 e1g1 b4d3 c2d3 d7d6 d3d4 c5d4 f3d4 d8b6 d4f3 c8d7 d2d4 a8c8 "
  "e4e5 d6e5 d4e5 f6g4 h2h3 g4h6 f3g5 f7f6 c3d5 b6a6 e5f6 g7f6 d1h5 e8d8 g5e4 a6e6 c1h6 f8h6 a1e1 e6e5 "
  "e4c5 e5h5 c5b7 d8e8 d5f6 e8f7 f6h5 d7b5 h5g3 b5f1 g1f1 h6d2 e1d1 c8c2 g3e4 d2c1 b2b4 c1a3 b7d8 f7g6 "
  "b4b5 a3d6 d8c6 c2a2 e4d6 e7d6 d1d6 g6f5 d6d7 a7a6 b5b6 f5e6 d7d1 h8f8 f2f3 a2b2 b6b7 b2b7 c6d8 f8d8";

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

} // namespace

int main()
{
  // A scratch folder for the player's files; the pictures are found beside the program.
  char scratch[] = "/tmp/varnok-review-bench-XXXXXX";
  if(!mkdtemp(scratch) || chdir(scratch) != 0)
    return 1;
  std::ofstream("varnok-chess.cfg") << "side: white\ndifficulty: easy\nmoves: " << FortyMoves << "\n";
  eShell* game = new eShell;
  for(int i = 0; i < 1000 && !game->playing; ++i)
  {
    game->Update();
    game->desktop->Update();
    usleep(5000);
  }
  if(!game->playing)
    return 1;
  StartReview(static_cast<ePlayMode&>(game->At(0)));
  const eReview& review = static_cast<eReviewMode&>(game->Top()).review;
  const Clock::time_point start = Clock::now();
  int frames = 0;
  double longest = 0;
  while(!review.Complete())
  {
    const Clock::time_point frame = Clock::now();
    game->Update();
    game->desktop->Update();
    longest = std::max(longest, Milliseconds(Clock::now() - frame));
    ++frames;
  }
  std::printf("review of 80 plies: %.0f ms, %d frames, longest frame %.1f ms\n", Milliseconds(Clock::now() - start),
              frames, longest);
  // The engine's tables stay: the game goes as if it never started them.
  game->ending.engineRunning = false;
  delete game;
  std::remove("varnok-chess.cfg");
  rmdir(scratch);
  return 0;
}
