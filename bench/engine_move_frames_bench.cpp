// The frames while the engine thinks at "hard", run as the game's main loop runs them:
// headless, each frame the game's pass, the desktop's repaint and the conversion of the
// repainted areas for the display, then the loop's sleep. Prints, for a few positions out of
// the book, the search's time, the frames it took, the longest frame's work and the longest
// gap between two frames' starts (the sleep included), which bounds how long a key waits.
// Run it under "taskset -c 0" to see one core shared with the search, as on the handheld.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/rgb565.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "ui/desktop.h"

namespace
{

// The main loop's sleep between frames (app/main.cpp).
const int FrameDelayMs = 15;
const int ScreenWidth = 320, ScreenHeight = 240;
const int HardLevel = 2;

// Games the player (white) left for the engine to answer, out of the book.
const char* const Games[] = {
  "a2a3 h7h6 h2h4 a7a6 b2b4 g7g5 c2c3",
  "e2e4 c7c5 b1c3 b8c6 g1f3 g8f6 f1d3 c6b4 e1g1 b4d3 c2d3 d7d6 d3d4 c5d4 f3d4 d8b6 d4f3 c8d7 d2d4 a8c8 e4e5",
  "e2e4 c7c5 b1c3 b8c6 g1f3 g8f6 f1d3 c6b4 e1g1 b4d3 c2d3 d7d6 d3d4 c5d4 f3d4 d8b6 d4f3 c8d7 d2d4 a8c8 "
  "e4e5 d6e5 d4e5 f6g4 h2h3 g4h6 f3g5 f7f6 c3d5 b6a6 e5f6 g7f6 d1h5 e8d8 g5e4 a6e6 c1h6 f8h6 a1e1 e6e5 e4c5",
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Pass(eGame& game, std::vector<uint16_t>& display)
{
  game.Update();
  if(game.desktop->Update())
    for(const eRect& area : game.desktop->repainted)
      ConvertToRGB565(game.desktop->frame, area, display.data(), ScreenWidth * 2);
}

} // namespace

int main()
{
  // A scratch folder for the player's files; the pictures are found beside the program.
  char scratch[] = "/tmp/varnok-frames-bench-XXXXXX";
  if(!mkdtemp(scratch) || chdir(scratch) != 0)
    return 1;
  std::vector<uint16_t> display(ScreenWidth * ScreenHeight);
  for(const char* moves : Games)
  {
    std::ofstream("varnok-chess.cfg") << "side: white\ndifficulty: " << difficulty_names[HardLevel]
                                      << "\nmoves: " << moves << "\n";
    eGame* game = new eGame;
    for(int i = 0; i < 1000 && game->stage != eGame::StagePlay; ++i)
    {
      Pass(*game, display);
      usleep(5000);
    }
    if(game->stage != eGame::StagePlay || game->moveState != eGame::EngineThinking)
      return 1;
    const Clock::time_point start = Clock::now();
    Clock::time_point previous = start;
    int frames = 0;
    double longestWork = 0, longestGap = 0;
    while(game->moveState == eGame::EngineThinking)
    {
      const Clock::time_point frame = Clock::now();
      longestGap = std::max(longestGap, Milliseconds(frame - previous));
      previous = frame;
      Pass(*game, display);
      longestWork = std::max(longestWork, Milliseconds(Clock::now() - frame));
      ++frames;
      usleep(FrameDelayMs * 1000);
    }
    std::printf("hard, ply %d, %s: %.0f ms, %d frames, longest frame %.2f ms, longest gap between frames %.1f ms\n",
                game->plyCount + 1, game->engineMove, Milliseconds(Clock::now() - start), frames, longestWork,
                longestGap);
    // The engine's tables stay: the game goes as if it never started them.
    game->stage = eGame::StageSplash;
    delete game;
  }
  std::remove("varnok-chess.cfg");
  rmdir(scratch);
  return 0;
}
