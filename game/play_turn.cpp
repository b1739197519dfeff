#include "engine/protocol/engine_front.h"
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
  {
    play.shell.game.unrated = true;
    play.SetTurn(eEngineTurn::PlayerHint);
  }
}

bool ePlayMode::PollChoice(std::string& move)
{
  std::string reply;
  switch(poll_engine_reply(reply))
  {
  case EngineWork::Idle:
    if(BookChoice(shell.game.level, int(shell.game.Plies()), move, reply))
      return true;
    begin_engine_reply(GoCommand(shell.game.level));
    return false;
  case EngineWork::Running:
    return false;
  case EngineWork::Answered:
    move.clear();
    // A reply with neither a move nor silence is asked again on the next pass.
    return BestMoveOfReply(reply, move) || reply.empty();
  }
  return false;
}

void ePlayMode::ShowEngineMove(const std::string& move)
{
  turn.move = eMove::Parse(move);
  shell.views.board->Selected(turn.move.From());
  SetTurn(eEngineTurn::EngineShowFrom);
  turn.stamp = Clock();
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
    // A game ended meanwhile (resigned from the menu) wants no move.
    if(shell.game.Finished())
    {
      SetTurn(eEngineTurn::PlayerTurn);
      break;
    }
    // The book answers at once (the weak levels only for their first few plies); the
    // level's search runs on the engine's thread while the frames go on.
    std::string move;
    if(!PollChoice(move))
      break;
    if(!move.empty())
      ShowEngineMove(move);
    else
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
    // The level's own move: a hint shows what this opponent would play, not the best move.
    std::string move;
    if(!PollChoice(move))
      break;
    shell.views.MarkHint(move);
    SetTurn(eEngineTurn::PlayerTurn);
    break;
  }
  case eEngineTurn::PlayerTurn:
    break;
  }
}
