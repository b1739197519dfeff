/*
 * Holds the clock picked for a new game and steps it through the presets and one custom slot. The
 * index alone says which applies, and Control looks the value up when asked, so the custom clock
 * keeps its setting while a preset is picked. The custom clock's menu edits that setting in place,
 * then refreshes the captions and tells the play mode.
 */
#include "game/clock_choice.h"

#include <algorithm>
#include <iterator>

#include "game/modal.h"
#include "game/play_mode.h"
#include "game/settings.h"
#include "game/shell.h"
#include "ui/menu.h"

namespace
{

const int64_t Second = 1000;
const int64_t Minute = 60 * Second;

// The steps of the custom clock, within the settings' bounds.
constexpr int CustomMinutes[] = { 1, 2, 3, 5, 10, 15, 20, 30, 45, 60, 90, 120, 180 };
constexpr int CustomIncrements[] = { 0, 1, 2, 3, 5, 10, 15, 20, 30, 60 };
const eTimeControl StartingCustom{ 3 * Minute, 2 * Second };

// The tables ascend, so checking the last step covers the rest.
static_assert(CustomMinutes[std::size(CustomMinutes) - 1] <= MaxClockMinutes, "minutes the settings keep");
static_assert(CustomIncrements[std::size(CustomIncrements) - 1] <= MaxClockIncrement, "an increment the settings keep");

// The index must be below ClockPresetCount; the custom slot has no row in the table.
eTimeControl Preset(int index)
{
  return eTimeControl{ ClockPresets[index].minutes * Minute, ClockPresets[index].increment * Second };
}

bool Same(const eTimeControl& a, const eTimeControl& b) { return a.base == b.base && a.increment == b.increment; }

// The step after the value in the table; the first one after the last or after a value off it.
template <size_t N> int64_t NextStep(const int (&steps)[N], int64_t value, int64_t unit)
{
  // upper_bound needs the steps in ascending order. The division drops any remainder: a base of 90
  // seconds counts as 1 minute and moves to 2, while 180 minutes finds nothing larger and wraps to
  // 1.
  const int* next = std::upper_bound(steps, steps + N, int(value / unit));
  return (next == steps + N ? steps[0] : *next) * unit;
}

std::string CustomCaption(const char* name, int64_t value, int64_t unit)
{
  return std::string(name) + ": " + std::to_string(value / unit);
}

} // namespace

std::string ClockCaption(const eTimeControl& control)
{
  if(!control.Timed())
    return "Clock: none";
  // 600000 ms gives "10", but 90000 ms leaves half a minute over and gives "90s".
  const std::string base = control.base % Minute ? std::to_string(control.base / Second) + "s"
                                                 : std::to_string(control.base / Minute);
  return "Clock: " + base + "+" + std::to_string(control.increment / Second);
}

eClockChoice::eClockChoice() : custom(StartingCustom) {}

eTimeControl eClockChoice::Control() const { return Custom() ? custom : Preset(pick); }

bool eClockChoice::Custom() const { return pick == ClockPresetCount; }

// The extra one in the modulus is the custom slot, which follows the last preset.
void eClockChoice::Next() { pick = (pick + 1) % (ClockPresetCount + 1); }

void eClockChoice::Take(const eTimeControl& control)
{
  // The loop counts in `pick` itself: a match leaves it on that preset with the custom clock
  // untouched, and running through leaves it at ClockPresetCount, the custom slot.
  for(pick = 0; pick < ClockPresetCount; ++pick)
    if(Same(control, Preset(pick)))
      return;
  custom = control;
}

eTimeControl NextCustomMinutes(const eTimeControl& custom)
{
  // Only the minutes step; the increment is carried over, and a base with odd seconds becomes
  // whole minutes.
  return eTimeControl{ NextStep(CustomMinutes, custom.base, Minute), custom.increment };
}

eTimeControl NextCustomIncrement(const eTimeControl& custom)
{
  return eTimeControl{ custom.base, NextStep(CustomIncrements, custom.increment, Second) };
}

void EditCustomClock(ePlayMode& play, xUi::eMenu* gameMenu)
{
  // A reference into `play`, which the callback keeps using, so `play` and `gameMenu` must outlive
  // this menu.
  eClockChoice& choice = play.clockChoice;
  xUi::eMenu* menu = xUi::Menu({ { CustomCaption("Minutes", choice.custom.base, Minute), "cm" },
                                 { CustomCaption("Increment", choice.custom.increment, Second), "ci" },
                                 { "Done", "ok" } });
  play.shell.Enter(eModal::Menu(
    play.shell, menu,
    [&play, &choice, menu, gameMenu](const std::string& key) {
      // Each key changes the stored clock at once, so "ok" has nothing left to save and no answer
      // restores the earlier values.
      if(key == "cm")
        choice.custom = NextCustomMinutes(choice.custom);
      else if(key == "ci")
        choice.custom = NextCustomIncrement(choice.custom);
      // Gone once answered otherwise.
      if(key == "cm" || key == "ci")
      {
        menu->UpdateItem(CustomCaption("Minutes", choice.custom.base, Minute), "cm");
        menu->UpdateItem(CustomCaption("Increment", choice.custom.increment, Second), "ci");
      }
      // Done on each answer, from Control and not from the custom clock, so the line stays true if
      // a preset is the one picked.
      gameMenu->UpdateItem(ClockCaption(choice.Control()), "ck");
      play.ClockChosen();
    },
    { "cm", "ci" }));
}
