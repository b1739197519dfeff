/*
 * Turns the cell under the cursor into a picked piece or a finished move, with a piece menu in
 * between when the move promotes.
 */
#include "game/board_move_entry.h"

#include "game/modal.h"
#include "game/move_pick.h"
#include "game/shell.h"
#include "ui/board.h"

void EnterMoveAtCursor(eShell& shell, eMovePick& pick, bool blackToMove, const std::function<void(const eMove&)>& made)
{
  xUi::eBoard& board = *shell.views.board;
  eMove move;
  switch(pick.Choose(board, board.cursor, blackToMove, move))
  {
  case eMovePick::Nothing:
    pick.Clear(board);
    break;
  case eMovePick::FirstCell:
    if(board.Piece(pick.cell.c_str()) == -1)
      pick.Clear(board);
    break;
  case eMovePick::Moved:
    made(move);
    break;
  case eMovePick::Promotion:
    // The callback holds its own copies of `made` and `move`, so it can run after this function
    // returns; shell and pick are references and must live until then.
    shell.Enter(eModal::Pieces(shell, blackToMove, [&shell, &pick, made, move](const std::string& piece) {
      if(piece != "-")
        made(move.PromotedTo(piece[0]));
      else
        pick.Clear(*shell.views.board);
    }));
    break;
  }
}
