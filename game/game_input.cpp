/*
 * Turns one command character into an action: a message gets it first, then a review, then the
 * desktop's dialogs, and what they leave reaches the board. A dialog leaves its answer in its
 * text, which ProcessDialogs reads right after the key and then clears or closes with the dialog,
 * so no answer counts twice.
 */
#include <cstring>

#include "game/difficulty.h"
#include "game/game.h"
#include "game/game_menu.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/piece_selector.h"

bool eGame::Command(char c)
{
  if(AnswerMessage(c))
    return true;
  if(review && stage == StagePlay)
    return ReviewCommand(c);
  if(desktop->Command(c))
  {
    ProcessDialogs();
    return true;
  }
  if(stage == StageFailed)
  {
    stage = StageQuit;
    return true;
  }
  if(stage != StagePlay)
    return false;
  switch(c)
  {
  case 'b':
    // With a piece picked, the key only drops it; a second press opens the menu.
    if(boardView->selected[0])
      ApplyCell(nullptr);
    else
      OpenMenu();
    return true;
  case 'f':
    OpenMenu();
    return true;
  case 'g':
    TakeBack();
    return true;
  case 'n':
    Hint();
    return true;
  case 'a':
    if(Finished())
    {
      OpenMenu(); // with a new game suggested
      return true;
    }
    switch(ApplyCell(boardView->cursor))
    {
    case ApplyNothing:
      ApplyCell(nullptr);
      break;
    case ApplyFirstCell:
      // An empty square is no piece to move.
      if(boardView->Piece(nullptr) == -1)
        ApplyCell(nullptr);
      break;
    case ApplyMoved:
      Move(nullptr);
      break;
    case ApplyPromotion:
      // An odd ply count means Black is to move: after one ply the count is 1, so the selector is
      // Black's.
      selector = xUi::PieceSelector(plyCount % 2 == 1, boardView);
      desktop->Insert(selector);
      desktop->current = selector;
      break;
    default:
      break;
    }
    return true;
  default:
    return false;
  }
}

void eGame::ProcessDialogs()
{
  if(selector && !selector->text.empty())
  {
    if(selector->text != "-")
    {
      // Four characters are a move still lacking its piece: "e7e8" and the letter q give "e7e8q",
      // which with its terminator fills the six-character buffer.
      if(std::strlen(playerMove) == 4)
      {
        playerMove[4] = selector->text[0];
        playerMove[5] = '\0';
        if(Move(playerMove))
          Move(nullptr);
        else
          ApplyCell(nullptr);
      }
      else
        ApplyCell(nullptr); // no promotion is pending: the choice is stale
    }
    else
      ApplyCell(nullptr); // cancelled: nothing stays picked
    CloseDialog(&selector);
  }
  else if(menu && !menu->text.empty())
  {
    // Copied because the next line empties the menu's text.
    const std::string choice = menu->text;
    menu->Text("");
    ActOnMenuChoice(*this, choice);
  }
}

void eGame::OpenMenu()
{
  eMenuState state;
  state.inProgress = InProgress();
  state.canOfferDraw = CanOfferDraw();
  state.canReview = CanReview();
  xUi::eMenu* gameMenu = GameMenu(state);
  if(Finished())
    gameMenu->Choose(boardView->flipped ? "nb" : "nw"); // a new game on the same side
  OpenDialog(&menu, gameMenu);
  UpdateMenu();
}

void eGame::Show(xUi::eDialog* dialog)
{
  desktop->children.push_back(dialog);
  desktop->valid = false;
  desktop->current = dialog;
}

void eGame::UpdateMenu()
{
  menu->UpdateItem(DifficultyCaption(difficulty), "d");
  menu->UpdateItem(RatingCaption(), "pr");
}

// The desktop lets go of the dialog, as child and as current, before it is deleted. The caller's
// pointer dangles afterwards, so CloseDialog nulls the slot.
void eGame::Close(xUi::eDialog* dialog)
{
  desktop->Remove(dialog);
  desktop->current = boardView;
  dialog->Destroy();
  delete dialog;
}
