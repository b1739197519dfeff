#ifndef VARNOK_GAME_SETTINGS_FILE_H
#define VARNOK_GAME_SETTINGS_FILE_H

#include <string>

#include "game/settings.h"

// The settings kept with the player's files.
extern const char* const SettingsName;

struct eSettingsFile
{
  eSettings settings;
  // For the player when the file could not be read whole: it names the file and where the
  // damaged one is kept; empty otherwise.
  std::string notice;
  // False when a damaged file could not be set aside: storing would overwrite it.
  bool storeAllowed = true;
};

// Whether a damaged file may be moved: not by a second copy of the game, whose player's files
// are the first copy's.
enum class eDamagedSettings { SetAside, LeaveInPlace };

// The settings stored in the folder (ending with a slash, or empty for the working folder);
// the defaults when there are none. A file not understood in whole is set aside (or left, and
// then not to be stored over), and what of it was understood is kept.
eSettingsFile LoadSettings(const std::string& folder, eDamagedSettings damaged = eDamagedSettings::SetAside);
// Empty, or why the settings could not be written.
std::string StoreSettings(const std::string& folder, const eSettings& settings);

#endif
