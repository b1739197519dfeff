#ifndef VARNOK_GAME_SHELL_H
#define VARNOK_GAME_SHELL_H

#include <memory>
#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/game_opening.h"
#include "game/game_views.h"
#include "game/mode.h"
#include "game/settings.h"
#include "game/sound_cue.h"
#include "io/folder_lock.h"
#include "ui/point2.h"

namespace xUi
{
class eDesktop;
class eDialog;
}

// What the end of the program does: stops the engine once it was started, and stores the
// game unless the start failed or the store is settled or not allowed.
struct eEnding
{
  bool quitting = false; // the program ends after this pass
  bool engineRunning = false;
  // Why the game could not start; empty when it did.
  std::string failure;
  // Cleared when a saved game that could not be read could not be set aside either.
  bool storeAllowed = true;
  // Stored at Quit, or the player chose to quit without it: the end stores nothing more.
  bool saveSettled = false;
  // Another copy of the game holds the player's folder: this one writes nothing in it.
  bool otherCopy = false;
};

// The game program's shell: owns the desktop, the views, the game in progress and the
// stack of modes, and keeps the game stored. It judges nothing itself: every rule comes
// from the engine's replies, and every key from a mode.
class eShell
{
public:
  eShell();
  ~eShell();
  eShell(const eShell&) = delete;
  eShell& operator=(const eShell&) = delete;

  // False once the program should end.
  bool Update();
  // Handles one command character; true when it was consumed.
  bool Command(char c);
  void Click(const ePoint2& pixel);
  // Ends the program once the game is stored. When it cannot be, the player is told why and
  // asked first; true when the program may end now.
  bool Quit();

  // Puts the mode on top of the stack.
  void Enter(std::unique_ptr<eMode> mode);
  // Takes the top mode off the stack and hands it back, so that a mode may leave from
  // within its own call; the mode below is resumed.
  std::unique_ptr<eMode> Leave(eMode& mode);
  eMode& Top() const;
  // The mode at the depth, 0 the bottom one.
  eMode& At(size_t depth) const { return *modes[depth]; }
  size_t Depth() const { return modes.size(); }

  // Puts the dialog on top of the desktop with the keys; Close takes it off and deletes it.
  void Show(xUi::eDialog* dialog);
  void Close(xUi::eDialog* dialog);
  // A message over whatever is up until a key is pressed; added to one already up.
  void Tell(const std::string& text);
  // A picture the game cannot do without is missing or damaged: says so on stderr and,
  // when the font could be read, on screen until a key is pressed; nothing is stored.
  void Fail(const std::string& why);
  // Writes the saved game; empty, or why it could not be written.
  std::string Store();
  // The game on the views after it changed: its opening brought up to date, the last move's
  // tint, the check, the move list and no hint.
  void ShowGame();

  xUi::eDesktop* desktop;
  eViews views;
  // The game in progress, from the time play began, and its opening's name.
  eChessGame game;
  eGameOpening openings;
  // Sounds for the program to play, oldest first; it takes them each frame, as it takes the
  // desktop's repainted areas.
  std::vector<eSoundCue> soundCues;
  // The player's settings, on the views as soon as they change; the program takes the sound's
  // level from them each frame. Not stored over a damaged file that could not be set aside.
  eSettings settings;
  bool settingsStoreAllowed = true;
  bool playing = false;
  eEnding ending;
  // Held from start to end: this copy alone writes the player's files.
  xIo::eFolderLock folderLock;

private:
  std::vector<std::unique_ptr<eMode>> modes;
};

#endif
