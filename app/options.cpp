/*
 * Turns the command line into an eAppOptions in one pass from left to right and builds the texts
 * that the print-only actions show. Parsing prints nothing itself: a bad word stops it with a
 * reason in `error`, and options read before that word stay changed.
 */
#include "app/options.h"

#include <cstdlib>

const char* const AppUsage = "usage: varnok-chess [--scale N] [--review GAME.pgn] [--help] [--version]\n";

namespace
{

const char* const HelpBody =
  "Varnok Chess: play chess against the Quillfern engine on a 320x240 screen.\n"
  "\n"
  "  --scale N      show the screen N times larger (1 to 8) and play with the mouse too\n"
  "  --review FILE  write each game of the PGN file annotated by the engine's review to\n"
  "                 standard output, without a window\n"
  "  -h, --help     print this help and exit\n"
  "  -v, --version  print the name and version and exit\n"
  "\n"
  "Keys: arrows move the cursor, left Ctrl picks and confirms, left Alt goes back,\n"
  "Escape opens the menu, Tab shows a hint, Backspace takes back your last move.\n"
  "The manual page varnok-chess(6) tells where the game keeps its files.\n";

} // namespace

std::string AppHelp()
{
  return std::string(AppUsage) + "\n" + HelpBody;
}

std::string AppNameAndVersion()
{
  return std::string("Varnok Chess ") + VARNOK_VERSION;
}

bool ParseOptions(int argc, const char* const* argv, eAppOptions& options, std::string& error)
{
  for(int i = 1; i < argc; ++i)
  {
    const std::string word = argv[i];
    if(word == "-h" || word == "--help")
    {
      options.action = eAppOptions::PrintHelp;
      continue;
    }
    if(word == "-v" || word == "--version")
    {
      // Help wins in either order: after -h this leaves PrintHelp alone, while a later -h
      // overwrites PrintVersion.
      if(options.action != eAppOptions::PrintHelp)
        options.action = eAppOptions::PrintVersion;
      continue;
    }
    if(word == "--review")
    {
      // An empty name is refused because main takes an empty review to mean that none was asked
      // for.
      if(i + 1 >= argc || argv[i + 1][0] == '\0')
      {
        error = "--review needs a PGN file";
        return false;
      }
      options.review = argv[++i];
      continue;
    }
    if(word != "--scale")
    {
      error = "unknown argument \"" + word + "\"";
      return false;
    }
    char* end = nullptr;
    const long scale = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : 0;
    // The bound on i comes first, since end is still null when no word follows. "4x" stops at the
    // x, "" gives 0, and both are refused.
    if(i + 1 >= argc || *end != '\0' || scale < 1 || scale > eAppOptions::MaxScale)
    {
      error = "--scale needs a whole number from 1 to " + std::to_string(int(eAppOptions::MaxScale));
      return false;
    }
    options.scale = int(scale);
    options.pointer = true;
    ++i;
  }
  return true;
}
