#include <string>

#include "game/clock_choice.h"
#include "game/engine_text.h"
#include "game/game_ending.h"
#include "game/game_settings.h"
#include "game/sayings.h"
#include "game/play_mode.h"
#include "game/shell.h"
#include "io/clock.h"
#include "ui/side_panel.h"

namespace
{
const int64_t Second = 1000;
const int64_t Minute = 60 * Second;
// Below this the player hears that their time runs low; heard again only once their time
// was above it again (an increment).
const int64_t LowTime = 10000;

// How the game ended on time, in the engine's manner of words for the record.
const char* const FlagWords[] = { "White loses on time", "Black loses on time" };
const char* const FlagDrawWords = "draw: out of time, no mating material";
// Lines that fit the side panel, as a draw's rule does.
const char* const FlagDrawReason = "time out,\nno mating\nmaterial";
} // namespace

void ePlayMode::Cover()
{
  Unpick();
  shell.game.clock.Stop(Clock());
}

void ePlayMode::ClockChosen()
{
  const eTimeControl control = clockChoice.Control();
  // One under way keeps its own.
  eChessGame& game = shell.game;
  if(game.Plies() == 0 && !game.Finished())
  {
    game.clock = eChessClock(control);
    game.SetClocksAfter(0);
  }
  // Kept for the next start as the settings say clocks: whole minutes.
  if(control.base % Minute)
    return;
  shell.settings.clockMinutes = int(control.base / Minute);
  shell.settings.clockIncrement = int(control.increment / Second);
  const std::string why = KeepSettings(shell);
  if(!why.empty())
    shell.Tell(Say(SaySettingsNotKept, { why }));
}

void ePlayMode::ClockMoved(bool blackMoved)
{
  eChessGame& game = shell.game;
  if(!game.Timed())
    return;
  const int64_t now = Clock();
  // The engine's clock was charged when it answered, before its move was shown.
  if(game.clock.SideToMove() == int(blackMoved))
    game.clock.Moved(now);
  game.clockTimes.push_back(game.clock.Remaining(blackMoved, now));
}

void ePlayMode::EndOnTime()
{
  eChessGame& game = shell.game;
  game.clock.Stop(Clock());
  std::string placement;
  PlacementOfDiagram(AskEngine("d"), placement);
  const bool whiteFlagged = !game.BlackToMove();
  if(OutcomeOnTime(placement, whiteFlagged) == TimeDraw)
  {
    game.drawReason = FlagDrawReason;
    EndBy(*this, ResultTimeDraw, FlagDrawWords);
  }
  else
    EndBy(*this, ResultTimeLost, FlagWords[!whiteFlagged]);
}

void ePlayMode::UpdateClock()
{
  eChessGame& game = shell.game;
  if(!game.Timed())
  {
    shell.views.sidePanel->Clocks("", "", -1);
    return;
  }
  const int64_t now = Clock();
  const bool showing = turn.state == eEngineTurn::EngineShowFrom || turn.state == eEngineTurn::EngineShowTo;
  if(game.Finished() || showing)
    game.clock.Stop(now);
  else
    game.clock.Resume(now);
  if(game.clock.Running() && game.clock.Flagged(now))
    EndOnTime();
  // The one at the keys: in a two-player game whoever has the move.
  const int player = game.PlayerBlack();
  const int64_t playerLeft = game.clock.Remaining(player, now);
  if(playerLeft >= LowTime)
    lowTimeTold[player] = false;
  else if(game.clock.Running() && game.clock.SideToMove() == player && !lowTimeTold[player])
  {
    shell.soundCues.push_back(SoundLowTime);
    lowTimeTold[player] = true;
  }
  shell.views.sidePanel->Clocks(ClockText(game.clock.Remaining(eChessClock::White, now)),
                                ClockText(game.clock.Remaining(eChessClock::Black, now)),
                                game.clock.Running() ? game.clock.SideToMove() : -1);
}
