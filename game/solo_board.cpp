/*
 * Lends the game's board to a mode and gives it back, and turns key presses into leaving or a
 * move. The caller's eMovePick carries the picked piece between calls, so B first drops that piece
 * and only a second B leaves.
 */
#include "game/solo_board.h"

#include "game/modal.h"
#include "game/shell.h"
#include "ui/board.h"

void eSavedBoard::Save(const xUi::eBoard& board)
{
  flipped = board.flipped;
  cursor = board.cursor;
}

void eSavedBoard::Restore(eViews& views) const
{
  views.ShowSide(flipped);
  views.board->Cursor(cursor.c_str());
}

// After true the mode may already be destroyed: the pointer Leave hands back is dropped here, so a
// caller returns without touching its members.
bool LeavingKey(eShell& shell, eMode& mode, eMovePick& pick, char c)
{
  if(c == 'b' && pick.Picked())
    pick.Clear(*shell.views.board);
  else if(c == 'b' || c == 'f')
    shell.Leave(mode);
  else
    return false;
  return true;
}

void ChooseCursorCell(eShell& shell, eMovePick& pick, bool blackToMove, const std::function<void(const eMove&)>& play)
{
  xUi::eBoard& board = *shell.views.board;
  eMove move;
  switch(pick.Choose(board, board.cursor, blackToMove, move))
  {
  case eMovePick::Nothing:
    pick.Clear(board);
    break;
  // An empty cell reads -1 and cannot start a move, so the pick is dropped.
  case eMovePick::FirstCell:
    if(board.Piece(pick.cell.c_str()) == -1)
      pick.Clear(board);
    break;
  case eMovePick::Moved:
    play(move);
    break;
  case eMovePick::Promotion:
    // The answer comes after this call has returned, so play and move are captured by copy, while
    // pick is a reference and must outlive the dialog. The key "-" stands for no piece chosen.
    shell.Enter(eModal::Pieces(shell, blackToMove, [&shell, &pick, play, move](const std::string& piece) {
      if(piece != "-")
        play(move.PromotedTo(piece[0]));
      else
        pick.Clear(*shell.views.board);
    }));
    break;
  }
}
