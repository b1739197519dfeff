#include <string>
#include <vector>

#include "game/engine_text.h"
#include "game/game.h"
#include "ui/board.h"

bool eGame::TakeBack()
{
  if(moveState != PlayerTurn)
    return false;
  const std::vector<std::string> moves = WordsOfReply(moveList);
  const bool black = boardView->flipped;
  const auto playerToMove = [black](size_t plies) { return (plies % 2 == 1) == black; };
  // Back past the player's last move to the player's turn before it.
  size_t keep = moves.size();
  do
  {
    if(keep == 0)
      return false;
    --keep;
  } while(!playerToMove(keep));

  std::string kept;
  for(size_t i = 0; i < keep; ++i)
    kept += (i ? " " : "") + moves[i];
  if(!boardView->cursor[0])
    boardView->Cursor(savedCursor[0] ? savedCursor : (black ? "d6" : "e3")); // hidden at the end of a game
  unrated = true;
  AskEngine("position startpos");
  moveList.clear();
  plyCount = 0;
  gameResult = ResultNone;
  drawReason.clear();
  outcome.clear();
  if(kept.empty() || !Move(kept.c_str()))
  {
    UpdateBoardPosition();
    ShowGame();
    ApplyCell(nullptr);
  }
  return true;
}
