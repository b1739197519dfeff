#ifndef VARNOK_APP_OPTIONS_H
#define VARNOK_APP_OPTIONS_H

#include <string>

// The command line. Without arguments the program is the handheld's: a 320x240
// window and no mouse pointer. On a desktop, "--scale N" shows every frame pixel as
// N x N screen pixels and shows the pointer, so the mouse can play.
struct eAppOptions
{
  enum { MaxScale = 8 };
  int scale = 1;
  bool pointer = false;
  // "--review GAME.pgn": the annotated games of the file on standard output, no window.
  std::string review;
};

// False, with the reason in `error`, for anything but an optional "--scale N" and "--review FILE".
bool ParseOptions(int argc, const char* const* argv, eAppOptions& options, std::string& error);

#endif
