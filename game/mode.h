#ifndef VARNOK_GAME_MODE_H
#define VARNOK_GAME_MODE_H

#include <string>

#include "ui/point2.h"

// One screen of the game with its own keys and state: the start-up, play, review, the past
// games, a menu, question or message. The shell keeps them on a stack; keys and clicks go to
// the top one, and each frame's update to the top one that covers the views (a mode that
// overlays only a dialog leaves the one below it running). A mode is entered and left only
// through the shell, which it is given when made.
class eMode
{
public:
  virtual ~eMode() = default;
  // Now on top of the stack for the first time.
  virtual void Enter() {}
  // On top again since the mode above left; `covered`: that mode had the views to itself.
  virtual void Resume(bool covered) = 0;
  // A mode that has the views to itself is entered over this one.
  virtual void Cover() {}
  // About to be taken off the stack.
  virtual void Leave() {}
  // Handles one command character; true when it was consumed.
  virtual bool Command(char c) = 0;
  // A mouse click or tap at a frame pixel: what the buttons would do there.
  virtual void Click(const ePoint2&) {}
  // Once per pass of the main loop.
  virtual void Update() {}
  // Shows a dialog over the mode below rather than the views: that one keeps updating.
  virtual bool Overlay() const { return false; }
  // A notice while this mode is up: true when the mode shows it itself.
  virtual bool AddNotice(const std::string&) { return false; }
  // A question that cannot wait comes up: true when this mode left to make way for it
  // (a message does).
  virtual bool GiveWay() { return false; }
  // Asked to quit again while this mode is up: true when it answered (the question
  // whether to quit without saving).
  virtual bool AnswerQuit() { return false; }
  // For tests and checks: "start", "play", "review", "past games", "menu", ...
  virtual const char* Name() const = 0;
#ifdef VARNOK_CHECKS
  virtual bool IsOk() const { return true; }
#endif
};

#ifdef VARNOK_CHECKS
#define assert_mode_ok(mode) assert((mode).IsOk())
#else
#define assert_mode_ok(mode) ((void)0)
#endif

#endif
