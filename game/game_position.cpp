/*
 * Shows the engine's current position on the board and words the game's state in the two status
 * lines. The text tables are indexed by moveState and gameResult, so their order must follow those
 * values.
 */
#include "game/engine_text.h"
#include "game/game.h"
#include "ui/board.h"

void eGame::UpdateBoardPosition()
{
  std::string placement;
  if(PlacementOfDiagram(AskEngine("d"), placement))
    boardView->Position(placement.c_str());

  static const char* const turn_texts[] = { "your turn", "thinking", "my turn", "my turn", "thinking" };
  statusBottom->Text(Finished() ? EndText() : turn_texts[moveState]);

  static const char* const result_texts[] = { "", "check", "checkmate", "stalemate", "draw", "resigned", "draw" };
  if(refusing)
    statusTop->Text("illegal");
  else
    statusTop->Text(result_texts[gameResult]);
}

std::string eGame::EndText() const
{
  if(gameResult == ResultMate)
  {
    // The side to move is the one mated.
    const bool playerMated = (plyCount % 2 == 1) == boardView->flipped;
    // Mated after four plies, White is to move; an unflipped board means the player is White, so
    // the two sides agree and the player lost.
    return playerMated ? "you lose" : "you win";
  }
  if(gameResult == ResultResigned)
    return "you lose";
  if(gameResult == ResultDrawAgreed)
    return "agreed";
  return gameResult == ResultStalemate ? "draw" : "no winner";
}
