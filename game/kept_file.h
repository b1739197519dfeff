#ifndef VARNOK_GAME_KEPT_FILE_H
#define VARNOK_GAME_KEPT_FILE_H

#include <cstddef>
#include <functional>
#include <string>

#include "game/sayings.h"

// What reading one of the player's small files (progress, mistakes) left to know.
struct eKeptFileRead
{
  // For the player when the file could not be read: names it and where it is kept now.
  std::string notice;
  // False when a damaged file could not be set aside: storing would overwrite it.
  bool storeAllowed = true;
};

// Reads the file, at most `cap` bytes, and gives its text to `parse`. A missing file is no
// fault. One that cannot be read, outgrows the cap or that `parse` refuses is set aside and
// the player told by `setAside` (its name, the copy's), or by `left` (its name, why) when it
// could not be.
eKeptFileRead ReadKeptFile(const std::string& name, size_t cap, const std::function<bool(const std::string&)>& parse,
                           eSaying setAside, eSaying left);

#endif
