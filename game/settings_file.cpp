/*
 * Loads the settings from the player's folder and stores them there, deciding what becomes of a
 * file that cannot be fully read. Loading reports through its result whether later storing is
 * allowed; StoreSettings does not check this itself, so the caller must.
 */
#include "game/settings_file.h"

#include "game/sayings.h"
#include "io/damaged_file.h"
#include "io/file_text.h"
#include "io/player_folder.h"
#include "io/safe_file.h"

namespace
{

// Far beyond the settings of any version; a larger file is no settings file.
const size_t MaxSettingsBytes = 64 << 10;

} // namespace

const char* const SettingsName = "varnok-chess-settings.txt";

eSettingsFile LoadSettings(const std::string& folder, eDamagedSettings damaged)
{
  eSettingsFile loaded;
  const std::string name = folder + SettingsName;
  const xIo::eFileText file = xIo::ReadFileText(name, MaxSettingsBytes, xIo::eFilePart::Start);
  // No file is the normal first start: defaults, no notice, storing allowed.
  if(file.missing)
    return loaded;
  // A cut text is not parsed at all, as its last line may be incomplete; the defaults stand.
  if(file.cut)
    loaded.settings.fault = "larger than any settings file";
  else if(!file.error.empty())
    loaded.settings.fault = file.error;
  else
    loaded.settings = ParseSettings(file.text);
  if(loaded.settings.fault.empty())
    return loaded;
  if(damaged == eDamagedSettings::LeaveInPlace)
  {
    loaded.storeAllowed = false;
    loaded.notice = Say(SaySettingsLeftInPlace, { name, loaded.settings.fault });
    return loaded;
  }
  // Moves only the file: the settings understood from it stay in the result. If the move fails,
  // storing is barred to preserve the damaged file.
  const xIo::eSetAside aside = xIo::SetAsideDamaged(name);
  loaded.storeAllowed = aside.error.empty();
  loaded.notice = loaded.storeAllowed ? Say(SaySettingsSetAside, { name, loaded.settings.fault, aside.kept })
                                      : Say(SaySettingsLeft, { name, loaded.settings.fault, aside.error });
  return loaded;
}

std::string StoreSettings(const std::string& folder, const eSettings& settings)
{
  const std::string made = xIo::MakeFolder(folder);
  if(!made.empty())
    return made;
  return xIo::ReplaceFile(folder + SettingsName, SettingsText(settings));
}
