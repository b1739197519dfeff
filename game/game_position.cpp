#include "game/engine_text.h"
#include "game/game.h"
#include "ui/board.h"

void eGame::UpdateBoardPosition()
{
  std::string placement;
  if(PlacementOfDiagram(AskEngine("d"), placement))
    boardView->Position(placement.c_str());

  static const char* const turn_texts[] = { "your turn", "thinking", "my turn", "my turn" };
  statusBottom->Text(Finished() ? "" : turn_texts[moveState]);

  static const char* const result_texts[] = { "", "check", "checkmate", "stalemate", "draw" };
  statusTop->Text(result_texts[gameResult]);
}
