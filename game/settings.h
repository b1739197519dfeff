#ifndef VARNOK_GAME_SETTINGS_H
#define VARNOK_GAME_SETTINGS_H

#include <string>
#include <vector>

#include "game/chess_clock.h"

// The player's choices that stay from one start to the next. The defaults are the game as it
// plays without any: sound at full volume, no clock, legal targets and coordinates shown, the
// board turned to the side to move in a two-player game, the wood board.
struct eSettings
{
  bool sound = true;
  int volume = 100; // percent of the samples' own level
  // The clock a new game starts with: base minutes and increment seconds, 0 minutes untimed.
  int clockMinutes = 0;
  int clockIncrement = 0;
  bool showTargets = true;
  bool showCoordinates = true;
  bool turnForTwoPlayers = true;
  int boardColours = 0; // index into BoardColourSets
  // Lines of keys this game does not know (a later version's), written back as they came.
  std::vector<std::string> otherLines;
  // Why some of the text was not understood, empty when all of it was. Whatever was not
  // understood keeps its default.
  std::string fault;

  eTimeControl ClockControl() const;
  // Percent of the samples' own loudness the sounds play at: none with the sound off.
  int SoundLevel() const { return sound ? volume : 0; }
};

// The settings' bounds, for the text here and for the screen that changes them.
const int MaxVolume = 100;
const int MinClockMinutes = 1;
const int MaxClockMinutes = 180;
const int MaxClockIncrement = 60;

// The clocks a player picks from before a custom one: minutes + seconds, "none" first.
struct eClockPreset
{
  int minutes;
  int increment;
};
extern const eClockPreset ClockPresets[];
extern const int ClockPresetCount;

// The settings' text, one "key: value" line each ("sound: on", "volume: 80", "clock: 10+5",
// "clock: none", "board colours: marble"); read tolerantly as the saved game is: any case,
// spaces and CR line ends, any order, the last of a repeated key.
std::string SettingsText(const eSettings& settings);
eSettings ParseSettings(const std::string& text);

#endif
