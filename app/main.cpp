#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/end_signals.h"
#include "app/options.h"
#include "app/rgb565.h"
#include "engine/protocol/engine_front.h"
#include "app/sound.h"
#include "game/game_shutdown.h"
#include "game/shell.h"
#include "game/pgn_review.h"
#include "ui/desktop.h"

namespace
{

bool sdl_inited = false;
SDL_Surface* screen = nullptr;
SDL_Surface* offscreen = nullptr;
eAppOptions options;

enum { ScreenWidth = 320, ScreenHeight = 240, ScreenBits = 16, FrameDelay = 15 };

// The handheld's buttons as they arrive from SDL, and the command character of each. X ('x')
// turns the board; Y and Start ('y', 's') do nothing in play, but like any key they close a
// message.
const struct
{
  SDLKey key;
  char command;
} key_table[] = {
  { SDLK_UP, 'u' },     { SDLK_DOWN, 'd' },  { SDLK_LEFT, 'l' },   { SDLK_RIGHT, 'r' },
  { SDLK_LCTRL, 'a' },  { SDLK_LALT, 'b' },  { SDLK_ESCAPE, 'f' }, { SDLK_TAB, 'n' },
  { SDLK_BACKSPACE, 'g' }, { SDLK_LSHIFT, 'x' }, { SDLK_SPACE, 'y' },  { SDLK_RETURN, 's' },
};

// Hands queued key presses and clicks to the game; true when SDL asked the program to end.
bool PollEvents(eShell& game)
{
  bool quit = false;
  SDL_Event event;
  while(SDL_PollEvent(&event))
  {
    if(event.type == SDL_QUIT)
      quit = true;
    else if(event.type == SDL_KEYDOWN)
    {
      for(const auto& k : key_table)
      {
        if(k.key == event.key.keysym.sym)
        {
          game.Command(k.command);
          break;
        }
      }
    }
    else if(event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
      game.Click(ePoint2(event.button.x / options.scale, event.button.y / options.scale));
    else if(event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_RIGHT)
      game.Command('b'); // back, as the B button
  }
  return quit;
}

// Shows the areas of the frame that changed, and only those: converting, copying and
// sending the whole (scaled) frame for a blinking cursor costs most of an idle game's time.
void Present(const eBuffer<eRGBA>& frame, const std::vector<eRect>& areas)
{
  const int scale = options.scale;
  SDL_LockSurface(offscreen);
  for(const eRect& area : areas)
    ConvertToRGB565(frame, area, offscreen->pixels, offscreen->pitch, scale);
  SDL_UnlockSurface(offscreen);
  std::vector<SDL_Rect> shown;
  for(const eRect& area : areas)
  {
    SDL_Rect rect = { Sint16(area.topLeft.x * scale), Sint16(area.topLeft.y * scale), Uint16(area.Width() * scale),
                      Uint16(area.Height() * scale) };
    SDL_Rect to = rect;
    SDL_UpperBlit(offscreen, &rect, screen, &to);
    shown.push_back(rect);
  }
  SDL_UpdateRects(screen, int(shown.size()), shown.data());
}

void Loop(eShell& game, eSound& sound)
{
  for(;;)
  {
    const bool quit = PollEvents(game);
    if(!game.Update())
      return;
    sound.Follow(game);
    if(game.desktop->Update())
      Present(game.desktop->frame, game.desktop->repainted);
    SDL_Delay(FrameDelay);
    // The system's request is not a question for the player: the game is stored where it can be.
    if(EndSignalled())
    {
      EndOnSignal(game);
      return;
    }
    // Closing the window ends the program once the game is saved, or the player was told it cannot be.
    if(quit && game.Quit())
      return;
  }
}

bool OpenDisplay()
{
  SDL_ShowCursor(options.pointer ? 1 : 0);
  SDL_WM_SetCaption("Varnok Chess (Quillfern)", nullptr);
  sdl_inited = true;
  const int width = ScreenWidth * options.scale, height = ScreenHeight * options.scale;
  screen = SDL_SetVideoMode(width, height, ScreenBits, 0);
  if(!screen)
    return false;
  const SDL_PixelFormat* format = screen->format;
  offscreen =
    SDL_CreateRGBSurface(0, width, height, ScreenBits, format->Rmask, format->Gmask, format->Bmask, format->Amask);
  return offscreen != nullptr;
}

void CloseDisplay()
{
  if(offscreen)
    SDL_FreeSurface(offscreen);
  if(screen)
    SDL_FreeSurface(screen);
  if(sdl_inited)
    SDL_Quit();
}

} // namespace

int main(int argc, char** argv)
{
  std::string error;
  if(!ParseOptions(argc, argv, options, error))
  {
    std::fprintf(stderr, "varnok-chess: %s\n%s", error.c_str(), AppUsage);
    return 2;
  }
  if(options.action != eAppOptions::Play)
  {
    const std::string text = options.action == eAppOptions::PrintHelp ? AppHelp() : AppNameAndVersion() + "\n";
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  if(!options.review.empty())
  {
    start_engine();
    const int status = ReviewPgnFile(options.review, stdout, stderr);
    stop_engine();
    return status;
  }
  if(SDL_Init(SDL_INIT_VIDEO) < 0)
    return 1;
  // After SDL_Init, which would otherwise turn SIGTERM and SIGINT into a window's close.
  CatchEndSignals();
  if(!OpenDisplay())
  {
    CloseDisplay();
    return 1;
  }
  // Without audio the game plays on in silence.
  eSound sound;
  if(!sound.Open() || !sound.fault.empty())
    std::fprintf(stderr, "varnok-chess: silent: %s\n", sound.fault.c_str());
  eShell* game = new eShell;
  Loop(*game, sound);
  // A game that could not start ends apart from a display that could not open (1).
  const int status = game->ending.failure.empty() ? 0 : 2;
  delete game;
  sound.Close();
  CloseDisplay();
  return status;
}
