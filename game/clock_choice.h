#ifndef VARNOK_GAME_CLOCK_CHOICE_H
#define VARNOK_GAME_CLOCK_CHOICE_H

#include <string>

#include "game/chess_clock.h"

namespace xUi
{
class eMenu;
}
class ePlayMode;

// The menu's clock line: "Clock: none", "Clock: 10+5" (minutes and seconds of increment), a
// base that is no whole minutes in seconds ("Clock: 45s+0").
std::string ClockCaption(const eTimeControl& control);
// The clock a new game starts on: one of the presets ("none" first), or the player's own.
struct eClockChoice
{
  int pick = 0; // into the presets; past them the custom clock
  eTimeControl custom;

  eClockChoice();
  eTimeControl Control() const;
  bool Custom() const;
  // The choice after this one: the presets, the custom clock, none again.
  void Next();
  // A resumed game's clock: its preset, or else the custom clock set to it.
  void Take(const eTimeControl& control);
};
// The custom clock with the next step of its minutes, or of its increment; after the largest
// the smallest.
eTimeControl NextCustomMinutes(const eTimeControl& custom);
eTimeControl NextCustomIncrement(const eTimeControl& custom);

// The menu of the custom clock over the game's menu: its minutes ("cm") and its increment
// ("ci") change while it stays up; the game's menu's clock line says so when it closes.
void EditCustomClock(ePlayMode& play, xUi::eMenu* gameMenu);

#endif
