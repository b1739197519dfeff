/*
 * Checks the settings' text form without files. SettingsText writes the settings and ParseSettings
 * reads them back, so most tests make the round and compare the fields through one tuple. Reading
 * is tolerant of case, spacing and unknown keys, while a bad value leaves the default in place and
 * is named in fault with its line number.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/settings.h"

namespace
{

// Ties the settings into one value that gtest can compare at once. The fault is left out, so tests
// check it separately. A new setting must be added here, or a round that loses it would pass
// unnoticed.
auto Fields(const eSettings& s)
{
  return std::make_tuple(s.sound, s.volume, s.clockMinutes, s.clockIncrement, s.showTargets, s.showCoordinates,
                         s.turnForTwoPlayers, s.boardColours, s.otherLines);
}

TEST(Settings, DefaultsAreTheGameAsItPlays)
{
  const eSettings s;
  EXPECT_TRUE(s.sound);
  EXPECT_EQ(s.volume, MaxVolume);
  EXPECT_FALSE(s.ClockControl().Timed());
  EXPECT_TRUE(s.showTargets);
  EXPECT_TRUE(s.showCoordinates);
  EXPECT_TRUE(s.turnForTwoPlayers);
  EXPECT_EQ(s.boardColours, 0);
  // Nothing at all, empty lines and lines of blanks mean the same: the defaults, with no fault.
  for(const char* text : { "", "\n\n", " \r\n\t\n" })
  {
    const eSettings read = ParseSettings(text);
    EXPECT_EQ(Fields(read), Fields(s)) << '"' << text << '"';
    EXPECT_EQ(read.fault, "");
  }
  // Pins the exact keys, words and order of the file, which players' stored files depend on.
  EXPECT_EQ(SettingsText(s), "sound: on\nvolume: 100\nclock: none\nlegal targets: on\ncoordinates: on\n"
                             "turn board for two players: on\nboard colours: wood\n");
}

TEST(Settings, EveryChoiceComesBack)
{
  // The values set here differ from the defaults, so a setting lost on the way falls back and
  // shows as a difference.
  eSettings changed;
  changed.sound = false;
  changed.volume = 0;
  changed.showTargets = false;
  changed.showCoordinates = false;
  changed.turnForTwoPlayers = false;
  changed.boardColours = 2;
  for(int i = 0; i < ClockPresetCount; ++i)
  {
    changed.clockMinutes = ClockPresets[i].minutes;
    changed.clockIncrement = ClockPresets[i].increment;
    const eSettings read = ParseSettings(SettingsText(changed));
    EXPECT_EQ(Fields(read), Fields(changed)) << SettingsText(changed);
    EXPECT_EQ(read.fault, "");
  }
  // A custom clock at its bounds.
  for(const auto& clock : { std::make_pair(MinClockMinutes, MaxClockIncrement), std::make_pair(MaxClockMinutes, 0) })
  {
    // The smallest base goes with the largest increment, and the largest base with none, so two
    // rounds cover both bounds of both numbers.
    changed.clockMinutes = clock.first;
    changed.clockIncrement = clock.second;
    EXPECT_EQ(Fields(ParseSettings(SettingsText(changed))), Fields(changed)) << SettingsText(changed);
  }
  const eTimeControl control = changed.ClockControl();
  // The loop's last clock is still set: its minutes come out as milliseconds, so 3 minutes would
  // be 3 * 60 * 1000 = 180000.
  EXPECT_EQ(control.base, MaxClockMinutes * 60 * 1000);
  EXPECT_EQ(control.increment, 0);
}

TEST(Settings, ReadTolerantly)
{
  // Keys match without regard to case or doubled spaces, and blanks around the colon, the plus and
  // the value are dropped, as is a carriage return. So "clock:10 + 5" is ten minutes with five
  // seconds added.
  const eSettings s = ParseSettings("Board Colours : MARBLE\r\n  clock:10 + 5  \r\nVolume:\t40\n"
                                    "turn  board for two   players: off\nsound: on\nsound: off\n");
  EXPECT_EQ(s.fault, "");
  EXPECT_EQ(s.boardColours, 1);
  EXPECT_EQ(s.clockMinutes, 10);
  EXPECT_EQ(s.clockIncrement, 5);
  EXPECT_EQ(s.volume, 40);
  EXPECT_FALSE(s.turnForTwoPlayers);
  EXPECT_FALSE(s.sound) << "the last of a repeated key";
}

TEST(Settings, UnknownKeysAreKeptAsTheyCame)
{
  const std::string later = "Piece Style: glass\r\nanimation speed:  fast  \n";
  const eSettings s = ParseSettings("volume: 30\n" + later);
  EXPECT_EQ(s.fault, "") << "a later version's settings are no damage";
  EXPECT_EQ(s.volume, 30);
  const std::string text = SettingsText(s);
  // Unknown lines stay together and in order, with their case and inner and trailing spaces. The
  // carriage return alone is dropped.
  EXPECT_NE(text.find("\nPiece Style: glass\nanimation speed:  fast  \n"), std::string::npos) << text;
  EXPECT_EQ(Fields(ParseSettings(text)), Fields(s)) << "and stay through another round";
}

TEST(Settings, BadValuesKeepTheirDefaultsAndAreNamed)
{
  // The bytes include a zero and line breaks. The case below gives the length, less the closing
  // zero, because a plain C string would end at the first zero.
  static const char Noise[] = "\x89PNG\r\n\x1a\n\0\xff\xfe";
  // Several cases sit just past a bound: 100 is the highest volume, so 101 fails. A value in range
  // can fail by its form too, as 0000000050 does.
  const struct
  {
    std::string line;
    const char* fault;
  } cases[] = {
    { "volume: 101", "\"101\" is no value for \"volume\"" },
    { "volume: -5", "\"-5\" is no value for \"volume\"" },
    { "volume: loud", "\"loud\" is no value for \"volume\"" },
    { "volume: 0000000050", "\"0000000050\" is no value for \"volume\"" },
    { "volume:", "\"\" is no value for \"volume\"" },
    { "sound: maybe", "\"maybe\" is no value for \"sound\"" },
    { "clock: 0+5", "\"0+5\" is no value for \"clock\"" },
    { "clock: 5", "\"5\" is no value for \"clock\"" },
    { "clock: 181+0", "\"181+0\" is no value for \"clock\"" },
    { "clock: 5+61", "\"5+61\" is no value for \"clock\"" },
    { "clock: 5+2+1", "\"5+2+1\" is no value for \"clock\"" },
    { "board colours: neon", "\"neon\" is no value for \"board colours\"" },
    { "coordinates", "no setting's name before a colon" },
    { ": on", "no setting's name before a colon" },
    { std::string(Noise, sizeof Noise - 1), "no setting's name before a colon" },
  };
  const eSettings defaults;
  for(const auto& c : cases)
  {
    // The good lines around the bad one are read all the same.
    const eSettings s = ParseSettings("board colours: moss\n" + c.line + "\ncoordinates: off\n");
    EXPECT_EQ(s.fault, std::string("line 2: ") + c.fault) << c.line;
    EXPECT_EQ(s.boardColours, 2) << c.line;
    EXPECT_FALSE(s.showCoordinates) << c.line;
    EXPECT_EQ(std::make_tuple(s.volume, s.sound, s.clockMinutes, s.clockIncrement),
              std::make_tuple(defaults.volume, defaults.sound, defaults.clockMinutes, defaults.clockIncrement))
      << c.line;
  }
}

} // namespace
