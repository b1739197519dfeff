/*
 * Converts the player's settings to text and back, and the chosen clock to milliseconds. Reading
 * splits each line at its first colon, brings key and value to one plain form and hands the value
 * to the reader for that key. A reader changes the settings only when the whole value is good, so
 * a bad one leaves the default or an earlier line's value. The first fault is noted, while lines
 * with unknown keys are carried along and written out again.
 */
#include "game/settings.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "game/settings_board.h"

namespace
{

const int MillisecondsPerSecond = 1000;
const int SecondsPerMinute = 60;

// Indexed by the bool itself: false is 0, "off"; true is 1, "on".
const char* const Switch[] = { "off", "on" };
const char* const Untimed = "none";

// The order here is the order of KeyNames and of the lines written. Names must be lower case and
// single-spaced, as they are compared with text that went through Plain.
enum eKey { KeySound, KeyVolume, KeyClock, KeyTargets, KeyCoordinates, KeyTurn, KeyColours, KeyCount };
const char* const KeyNames[KeyCount] = { "sound", "volume", "clock", "legal targets", "coordinates",
                                         "turn board for two players", "board colours" };

// The text with its outer blanks and runs of inner blanks made single spaces, in lower case:
// how keys and values compare.
std::string Plain(const std::string& text)
{
  std::istringstream in(text);
  std::string plain, word;
  while(in >> word)
    plain += (plain.empty() ? "" : " ") + word;
  for(char& c : plain)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return plain;
}

bool ReadSwitch(const std::string& value, bool& to)
{
  for(int i = 0; i < 2; ++i)
    if(value == Switch[i])
    {
      to = i == 1;
      return true;
    }
  return false;
}

// A whole decimal number within the bounds.
bool ReadNumber(const std::string& value, int low, int high, int& to)
{
  // Digits only, so signs and fractions are refused. At most four of them keeps atoi well within
  // an int: "0080" reads as 80, "00080" is refused.
  if(value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const int n = std::atoi(value.c_str());
  if(n < low || n > high)
    return false;
  to = n;
  return true;
}

bool ReadClock(const std::string& value, eSettings& settings)
{
  if(value == Untimed)
  {
    settings.clockMinutes = settings.clockIncrement = 0;
    return true;
  }
  // Both halves are read into locals first, so a bad increment cannot leave new minutes beside the
  // old increment. "10 + 5" gives 10 and 5; "0+5" is refused, since an untimed game is written
  // only as "none".
  const size_t plus = value.find('+');
  int minutes = 0, increment = 0;
  if(plus == std::string::npos ||
     !ReadNumber(Plain(value.substr(0, plus)), MinClockMinutes, MaxClockMinutes, minutes) ||
     !ReadNumber(Plain(value.substr(plus + 1)), 0, MaxClockIncrement, increment))
    return false;
  settings.clockMinutes = minutes;
  settings.clockIncrement = increment;
  return true;
}

// Matches the stored name, not a number, so sets can be reordered without changing a player's
// choice. The names must be in plain lower-case form to be found.
bool ReadColours(const std::string& value, int& to)
{
  for(int i = 0; i < BoardColourSetCount; ++i)
    if(value == BoardColourSets[i].name)
    {
      to = i;
      return true;
    }
  return false;
}

bool ReadValue(eKey key, const std::string& value, eSettings& s)
{
  switch(key)
  {
  case KeySound: return ReadSwitch(value, s.sound);
  case KeyVolume: return ReadNumber(value, 0, MaxVolume, s.volume);
  case KeyClock: return ReadClock(value, s);
  case KeyTargets: return ReadSwitch(value, s.showTargets);
  case KeyCoordinates: return ReadSwitch(value, s.showCoordinates);
  case KeyTurn: return ReadSwitch(value, s.turnForTwoPlayers);
  case KeyColours: return ReadColours(value, s.boardColours);
  case KeyCount: break;
  }
  return false;
}

// The counterpart of ReadValue: what it returns for settings within their bounds must be readable
// there.
std::string ValueText(eKey key, const eSettings& s)
{
  switch(key)
  {
  case KeySound: return Switch[s.sound];
  case KeyVolume: return std::to_string(s.volume);
  case KeyClock:
    // Zero minutes means untimed whatever the increment, which is then not written.
    return s.clockMinutes == 0 ? Untimed : std::to_string(s.clockMinutes) + "+" + std::to_string(s.clockIncrement);
  case KeyTargets: return Switch[s.showTargets];
  case KeyCoordinates: return Switch[s.showCoordinates];
  case KeyTurn: return Switch[s.turnForTwoPlayers];
  case KeyColours: return BoardColourSets[s.boardColours].name;
  case KeyCount: break;
  }
  return "";
}

void Note(eSettings& settings, const std::string& why)
{
  if(settings.fault.empty())
    settings.fault = why;
}

} // namespace

const eClockPreset ClockPresets[] = { { 0, 0 }, { 5, 0 }, { 10, 5 }, { 15, 10 } };
const int ClockPresetCount = int(sizeof ClockPresets / sizeof ClockPresets[0]);

// 10 minutes and 5 seconds give a base of 600000 and an increment of 5000.
eTimeControl eSettings::ClockControl() const
{
  eTimeControl control;
  control.base = int64_t(clockMinutes) * SecondsPerMinute * MillisecondsPerSecond;
  control.increment = int64_t(clockIncrement) * MillisecondsPerSecond;
  return control;
}

std::string SettingsText(const eSettings& settings)
{
  std::string text;
  // Known keys are always written, defaults included, and the kept unknown lines follow them. The
  // fault is not part of the text.
  for(int key = 0; key < KeyCount; ++key)
    text += std::string(KeyNames[key]) + ": " + ValueText(eKey(key), settings) + "\n";
  for(const std::string& line : settings.otherLines)
    text += line + "\n";
  return text;
}

eSettings ParseSettings(const std::string& text)
{
  eSettings settings;
  std::istringstream lines(text);
  std::string line;
  for(int number = 1; std::getline(lines, line); ++number)
  {
    // Dropped here because an unknown line is stored as read; the CR would otherwise be written
    // back with it.
    if(!line.empty() && line.back() == '\r')
      line.pop_back();
    if(Plain(line).empty())
      continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const size_t colon = line.find(':');
    if(colon == std::string::npos || Plain(line.substr(0, colon)).empty())
    {
      Note(settings, where + "no setting's name before a colon");
      continue;
    }
    const std::string name = Plain(line.substr(0, colon));
    const std::string value = Plain(line.substr(colon + 1));
    int key = 0;
    while(key < KeyCount && name != KeyNames[key])
      ++key;
    // An unknown key is no fault, so such a file is not treated as damaged.
    if(key == KeyCount)
      settings.otherLines.push_back(line);
    else if(!ReadValue(eKey(key), value, settings))
      Note(settings, where + "\"" + value + "\" is no value for \"" + name + "\"");
  }
  return settings;
}
