#include "game/start_mode.h"

#include "engine/protocol/engine_front.h"
#include "game/game_folder_lock.h"
#include "game/game_settings.h"
#include "game/modal.h"
#include "game/play_mode.h"
#include "game/saved_game.h"
#include "game/shell.h"
#include "io/clock.h"
#include "ui/desktop.h"
#include "ui/font.h"
#include "ui/picture.h"

namespace
{
// The splash stays up at least this long after the engine's start-up began.
const int SplashHold = 1001;
}

eStartMode::eStartMode(eShell& shell_) : shell(shell_) {}

eStartMode::~eStartMode() = default;

void eStartMode::Update()
{
  switch(stage)
  {
  case StageSplash:
  {
    if(!xUi::eDialog::font->fault.empty())
    {
      Fail(xUi::eDialog::font->fault);
      break;
    }
    auto* picture = xUi::Picture("res/splash.png", ePoint2(320, 240));
    splash = picture;
    shell.desktop->children.push_back(splash);
    shell.desktop->valid = false;
    stage = StageSplashShown;
    if(!picture->fault.empty())
      Fail(picture->fault);
    break;
  }
  case StageSplashShown:
    // This pass lets the main loop paint the splash before the long start-up.
    stage = StageInit;
    break;
  case StageInit:
    stamp = Clock();
    Init();
    break;
  case StageSplashHold:
  {
    if(Clock() - stamp < SplashHold)
      break;
    shell.Close(splash);
    splash = nullptr;
    shell.desktop->frame.Clear();
    shell.views.ShowOn(*shell.desktop);
    const std::unique_ptr<eMode> self = shell.Leave(*this);
    shell.playing = true;
    shell.Enter(std::move(play));
    if(!question.empty())
    {
      eShell& owner = shell;
      owner.Enter(eModal::Question(owner, question, [&owner, later = notice](const std::string& key) {
        if(key != "a")
          owner.Quit();
        else if(!later.empty())
          owner.Tell(later);
      }));
    }
    else if(!notice.empty())
      shell.Tell(notice);
    break;
  }
  case StageFailed:
    break;
  }
}

void eStartMode::Init()
{
  const std::string fault = shell.views.Create();
  if(!fault.empty())
  {
    Fail(fault);
    return;
  }
  shell.openings.Load();
  start_engine();
  shell.ending.engineRunning = true;
  play = std::make_unique<ePlayMode>(shell);
  play->New(false);
  question = TakePlayerFolder(shell);
  notice = LoadGame(shell, *play);
  const std::string settingsNotice = LoadPlayerSettings(shell);
  notice += (notice.empty() || settingsNotice.empty() ? "" : "\n") + settingsNotice;
  stage = StageSplashHold;
}

void eStartMode::Fail(const std::string& why)
{
  // Kept first: `why` may belong to the picture that is closed below.
  const std::string said = why;
  stage = StageFailed;
  if(splash)
  {
    shell.Close(splash);
    splash = nullptr;
  }
  shell.desktop->current = nullptr;
  shell.Fail(said);
}

#ifdef VARNOK_CHECKS
bool eStartMode::IsOk() const
{
  // The play mode is made with the engine, and the splash is up until play begins.
  return (play != nullptr) == (stage == StageSplashHold) && (splash != nullptr) == (stage != StageSplash && stage != StageFailed);
}
#endif
