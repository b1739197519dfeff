#ifndef VARNOK_APP_OPTIONS_H
#define VARNOK_APP_OPTIONS_H

#include <string>

// The command line. Without arguments the program is the handheld's: a 320x240
// window and no mouse pointer. On a desktop, "--scale N" shows every frame pixel as
// N x N screen pixels and shows the pointer, so the mouse can play. "--help" and
// "--version" only print (help wins when both are given).
struct eAppOptions
{
  enum { MaxScale = 8 };
  enum eAction { Play, PrintHelp, PrintVersion };
  eAction action = Play;
  int scale = 1;
  bool pointer = false;
  // "--review GAME.pgn": the annotated games of the file on standard output, no window.
  std::string review;
};

// False, with the reason in `error`, for anything but the arguments above.
bool ParseOptions(int argc, const char* const* argv, eAppOptions& options, std::string& error);

// The one-line synopsis (with its newline), and the whole help that starts with it.
extern const char* const AppUsage;
std::string AppHelp();
// "Varnok Chess" and the version.
std::string AppNameAndVersion();

#endif
