#include "game/engine_text.h"
#include "game/play_mode.h"
#include "game/shell.h"
#include "io/clock.h"
#include "ui/board.h"

namespace
{
// How long the engine's move is shown on its origin, then on its target.
const int ShowTime = 501;
}

void Hint(ePlayMode& play)
{
  if(play.turn.PlayerMoves() && !play.shell.game.Finished())
    play.SetTurn(eEngineTurn::PlayerHint);
}

void ePlayMode::UpdateTurn()
{
  if(turn.skipUpdate)
  {
    // One pass to paint the new status (e.g. "thinking") before a possibly long step.
    turn.skipUpdate = false;
    return;
  }
  xUi::eBoard& board = *shell.views.board;
  switch(turn.state)
  {
  case eEngineTurn::EngineThinking:
  {
    // The book answers first (the weak levels only for their first few plies); then the
    // level sets the search.
    std::string move, reply;
    if(EngineChoice(shell.game.level, int(shell.game.Plies()), move, reply))
    {
      turn.move = eMove::Parse(move);
      board.Selected(turn.move.From());
      SetTurn(eEngineTurn::EngineShowFrom);
      turn.stamp = Clock();
    }
    else if(reply.empty())
    {
      // A search with no legal move answers nothing at all: do not ask again.
      shell.game.result = ResultStalemate;
      SetTurn(eEngineTurn::PlayerTurn);
      Unpick();
    }
    break;
  }
  case eEngineTurn::EngineShowFrom:
    if(Clock() - turn.stamp < ShowTime)
      return;
    Play({ turn.move });
    board.Selected(turn.move.To());
    SetTurn(eEngineTurn::EngineShowTo);
    turn.stamp = Clock();
    break;
  case eEngineTurn::EngineShowTo:
    if(Clock() - turn.stamp < ShowTime)
      return;
    board.Selected("");
    board.Cursor(turn.savedCursor.c_str());
    SetTurn(eEngineTurn::PlayerTurn);
    Unpick();
    break;
  case eEngineTurn::PlayerHint:
  {
    std::string move, reply;
    // The level's own move: a hint shows what this opponent would play, not the best move.
    if(EngineChoice(shell.game.level, int(shell.game.Plies()), move, reply))
      shell.views.MarkHint(move);
    SetTurn(eEngineTurn::PlayerTurn);
    break;
  }
  case eEngineTurn::PlayerTurn:
    break;
  }
}
