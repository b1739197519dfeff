#include <cstring>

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
    // The book answers first (the weak levels only for their first few plies); then the
    // difficulty sets the search.
    std::string move, reply;
    if(EngineChoice(difficulty, plyCount, move, reply))
    {
      std::strcpy(engineMove, move.c_str());
      boardView->Selected(move.substr(0, 2).c_str());
      MoveState(EngineShowFrom);
      stamp = Clock();
    }
    else if(reply.empty())
    {
      // A search with no legal move answers nothing at all: do not ask again.
      gameResult = ResultStalemate;
      MoveState(PlayerTurn);
      ApplyCell(nullptr);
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
