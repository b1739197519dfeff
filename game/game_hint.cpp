#include <string>

#include "game/engine_text.h"
#include "game/game.h"
#include "ui/board.h"

void eGame::Hint()
{
  if(moveState == PlayerTurn && !Finished())
  {
    unrated = true;
    MoveState(PlayerHint);
  }
}

void eGame::AnswerHint()
{
  std::string move, reply;
  // The level's own move: a hint shows what this opponent would play, not the best move.
  if(EngineChoice(difficulty, plyCount, move, reply))
  {
    boardView->Mark(xUi::eBoard::MarkHintFrom, move.substr(0, 2).c_str());
    boardView->Mark(xUi::eBoard::MarkHintTo, move.substr(2, 2).c_str());
  }
  MoveState(PlayerTurn);
}
