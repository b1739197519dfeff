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
    const std::string choice = menu->text;
    if(choice == "d")
    {
      difficulty = NextDifficulty(difficulty);
      UpdateMenu();
      menu->Text("");
      return;
    }
    CloseDialog(&menu);
    // A game in progress is discarded only after a second question; "y" answers yes.
    const bool newGame = choice == "nw" || choice == "nb";
    if(newGame && InProgress())
      OpenDialog(&menu, Confirmation("Discard this game", "y" + choice));
    else if(choice == "rs")
      OpenDialog(&menu, Confirmation("Resign this game", "yrs"));
    else if(choice == "yrs")
      Resign();
    else if(choice == "dr")
      OfferDraw();
    else if(choice == "rv")
      StartReview();
    else if(choice == "past")
      ShowPastGames(0);
    else if(choice.compare(0, 4, "page") == 0)
      ShowPastGames(std::stoul(choice.substr(4)));
    else if(choice.compare(0, 4, "game") == 0)
      OpenPastGame(std::stoul(choice.substr(4)));
    else if(choice == "q")
      Quit();
    else if(newGame || choice == "ynw" || choice == "ynb")
    {
      if(InProgress())
        RecordGame(); // abandoned, but played: it is kept with the others
      New(choice.back() == 'b');
    }
  }
}

void eGame::OpenMenu()
{
  xUi::eMenu* gameMenu = GameMenu(InProgress(), CanOfferDraw(), CanReview());
  if(Finished())
    gameMenu->choice = boardView->flipped ? 1 : 0; // a new game on the same side
  OpenDialog(&menu, gameMenu);
  UpdateMenu();
}

void eGame::OpenDialog(xUi::eDialog** slot, xUi::eDialog* dialog)
{
  *slot = dialog;
  desktop->children.push_back(dialog);
  desktop->valid = false;
  desktop->current = dialog;
}

void eGame::UpdateMenu()
{
  xUi::MenuUpdateItem(menu, DifficultyCaption(difficulty), "d");
}

void eGame::CloseDialog(xUi::eDialog** slot)
{
  desktop->Remove(*slot);
  desktop->current = boardView;
  (*slot)->Destroy();
  delete *slot;
  *slot = nullptr;
}
