#include "app/options.h"

#include <cstdlib>

bool ParseOptions(int argc, const char* const* argv, eAppOptions& options, std::string& error)
{
  for(int i = 1; i < argc; ++i)
  {
    const std::string word = argv[i];
    if(word == "--review")
    {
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
