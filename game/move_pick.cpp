#include "game/move_pick.h"

#include "game/engine_text.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/piece_colour.h"

namespace
{
// How long a refused move stays flashed.
const int RefusalTime = 700;
}

eMovePick::eChoice eMovePick::Choose(xUi::eBoard& board, const std::string& chosen, bool blackToMove, eMove& move)
{
  if(!IsCell(chosen))
    return Nothing;
  const xUi::ePieceColour colour = xUi::PieceColour(board.Piece(chosen.c_str()));
  if(cell.empty())
  {
    // Not a piece of the other side; an empty cell is picked and then let go.
    if(colour == (blackToMove ? xUi::PieceWhite : xUi::PieceBlack))
      return Nothing;
    PickCell(board, chosen);
    return FirstCell;
  }
  // No move lands on a piece of one's own: choosing another one picks it instead.
  if(chosen != cell && colour == (blackToMove ? xUi::PieceBlack : xUi::PieceWhite))
  {
    PickCell(board, chosen);
    return FirstCell;
  }
  move = eMove(cell, chosen);
  // The piece selector opens only where the engine lists a promotion.
  return PromotionAmong(moves, move.Text()) ? Promotion : Moved;
}

void eMovePick::Clear(xUi::eBoard& board)
{
  cell.clear();
  moves.clear();
  board.Selected("");
  board.Mark(xUi::eBoard::MarkPicked, "");
  board.Mark(xUi::eBoard::MarkTarget, "");
}

void eMovePick::PickCell(xUi::eBoard& board, const std::string& chosen)
{
  cell = chosen;
  moves = WordsOfReply(AskEngine("legalmoves " + cell));
  board.Selected(cell.c_str());
  board.Mark(xUi::eBoard::MarkPicked, cell.c_str());
  board.Mark(xUi::eBoard::MarkTarget, TargetsOfMoves(moves).c_str());
}

void eMovePick::Refuse(xUi::eBoard& board, const eMove& move)
{
  board.Mark(xUi::eBoard::MarkRefused, move.Text().c_str());
  refusing = true;
  refusedStamp = Clock();
}

bool eMovePick::EndRefusal(xUi::eBoard& board)
{
  if(!refusing || Clock() - refusedStamp < RefusalTime)
    return false;
  refusing = false;
  board.Mark(xUi::eBoard::MarkRefused, "");
  return true;
}
