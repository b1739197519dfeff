#ifndef VARNOK_GAME_SETTINGS_MODE_H
#define VARNOK_GAME_SETTINGS_MODE_H

#include <string>

#include "game/mode.h"

namespace xUi
{
class eMenu;
}
class eShell;

// The player's settings, a line each, over the mode below, which keeps running: up and down
// choose a line, left and right (or A, or a click) change its value, shown on the board at
// once; B or the menu key close it and keep the settings when they changed.
class eSettingsMode : public eMode
{
public:
  explicit eSettingsMode(eShell& shell);
  // Kept, when the program ends with the settings still up.
  ~eSettingsMode() override;

  void Enter() override;
  void Resume(bool covered) override;
  bool Command(char c) override;
  void Click(const ePoint2& pixel) override;
  bool Overlay() const override { return true; }
  const char* Name() const override { return "settings"; }
#ifdef VARNOK_CHECKS
  bool IsOk() const override;
#endif

  xUi::eMenu* menu = nullptr;

private:
  // The chosen line's value one step on (or back); `round`: past the last back to the first.
  void Step(int by, bool round);
  void Close();
  // Empty, or why the settings could not be kept.
  std::string Keep();

  eShell& shell;
  // The settings as last kept, or tried to be: unchanged ones are not written again.
  std::string kept;
};

#endif
