#include "game/game.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/piece_selector.h"

// A click does what the buttons would: on the board it moves the cursor there and
// presses A; on a menu line or a promotion piece it chooses it; beside an open menu
// or selector it cancels.
void eGame::Click(const ePoint2& pixel)
{
  if(stage == StageFailed)
  {
    Command('a');
    return;
  }
  if(stage != StagePlay)
    return;
  if(message)
    Command('b'); // anywhere: as a key that is no answer
  else if(desktop->current == menu)
  {
    const int item = menu->ItemAt(pixel);
    if(item >= 0)
      menu->choice = item;
    Command(item >= 0 ? 'a' : 'b');
  }
  else if(desktop->current == selector)
  {
    auto* s = static_cast<xUi::ePieceSelector*>(selector);
    const int choice = s->ChoiceAt(pixel);
    if(choice > 0)
      s->choice = static_cast<signed char>(choice);
    Command(choice > 0 ? 'a' : 'b');
  }
  else if(desktop->current == boardView)
  {
    // After the end the panel's "new game?" invites a click anywhere on the board.
    if(Finished())
    {
      Command('a');
      return;
    }
    // While the engine has the move there is no cursor to move.
    const std::string cell = boardView->CellAt(pixel);
    if(cell.empty() || !boardView->cursor[0])
      return;
    boardView->Cursor(cell.c_str());
    Command('a');
  }
}
