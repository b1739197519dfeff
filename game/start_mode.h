#ifndef VARNOK_GAME_START_MODE_H
#define VARNOK_GAME_START_MODE_H

#include <memory>
#include <string>

#include "game/mode.h"

namespace xUi
{
class eDialog;
}
class eShell;
class ePlayMode;

// The start-up: the splash is painted, then the views, the engine's tables and the saved
// game are made ready behind it; once the splash has been up long enough, play begins.
// A picture the game cannot do without stops it with a message instead.
class eStartMode : public eMode
{
public:
  enum eStage { StageSplash = 0, StageSplashShown, StageInit, StageSplashHold, StageFailed };
  explicit eStartMode(eShell& shell);
  ~eStartMode() override;

  void Resume(bool) override {}
  // Nothing to do before play but wait.
  bool Command(char) override { return false; }
  void Update() override;
  const char* Name() const override { return "start"; }
#ifdef VARNOK_CHECKS
  bool IsOk() const override;
#endif

  eStage stage = StageSplash;

private:
  void Init();
  void Fail(const std::string& why);

  eShell& shell;
  int stamp = 0;
  xUi::eDialog* splash = nullptr;
  // Made ready during the splash, handed to the shell after it.
  std::unique_ptr<ePlayMode> play;
  // What the player is told once the board is up (a saved game or settings set aside); empty
  // for nothing.
  std::string notice;
  // What the player is asked first (another copy has the player's files).
  std::string question;
};

#endif
