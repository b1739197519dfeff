#include <cstring>

#include "engine/protocol/engine_front.h"
#include "game/engine_text.h"
#include "game/game.h"
#include "io/clock.h"
#include "ui/board.h"

namespace
{
// How long the engine's move is shown on its origin, then on its target.
const int ShowTime = 501;
}

void eGame::MoveState(eMoveState s)
{
  skipUpdate = true;
  moveState = s;
  UpdateBoardPosition();
}

void eGame::ShowEngineMove(const std::string& move)
{
  std::strcpy(engineMove, move.c_str());
  boardView->Selected(move.substr(0, 2).c_str());
  MoveState(EngineShowFrom);
  stamp = Clock();
}

void eGame::UpdateMove()
{
  if(skipUpdate)
  {
    // One pass to paint the new status (e.g. "thinking") before a possibly long step.
    skipUpdate = false;
    return;
  }
  switch(moveState)
  {
  case EngineThinking:
  {
    // A game ended meanwhile (resigned from the menu) wants no move.
    if(Finished())
    {
      MoveState(PlayerTurn);
      break;
    }
    // The book answers at once (the weak levels only for their first few plies); the
    // difficulty's search runs on the engine's thread while the frames go on.
    std::string move, reply;
    switch(poll_engine_reply(reply))
    {
    case EngineWork::Idle:
      if(BookChoice(difficulty, plyCount, move, reply))
        ShowEngineMove(move);
      else
        begin_engine_reply(GoCommand(difficulty));
      break;
    case EngineWork::Running:
      break;
    case EngineWork::Answered:
      if(BestMoveOfReply(reply, move))
        ShowEngineMove(move);
      else if(reply.empty())
      {
        // A search with no legal move answers nothing at all: do not ask again.
        gameResult = ResultStalemate;
        MoveState(PlayerTurn);
        ApplyCell(nullptr);
      }
      break;
    }
    break;
  }
  case EngineShowFrom:
    if(Clock() - stamp < ShowTime)
      return;
    Move(engineMove);
    boardView->Selected(std::string(engineMove).substr(2, 2).c_str());
    MoveState(EngineShowTo);
    stamp = Clock();
    break;
  case EngineShowTo:
    if(Clock() - stamp < ShowTime)
      return;
    boardView->Selected("");
    boardView->Cursor(savedCursor);
    MoveState(PlayerTurn);
    ApplyCell(nullptr);
    break;
  case PlayerHint:
    AnswerHint();
    break;
  case PlayerTurn:
    break;
  }
}
