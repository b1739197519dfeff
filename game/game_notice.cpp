#include <cstdio>

#include "game/game.h"
#include "game/message_box.h"
#include "io/player_folder.h"
#include "ui/desktop.h"
#include "ui/menu.h"

namespace
{
const char* const GoOn = "Press any key to go on.";
}

void eGame::Tell(const std::string& text)
{
  // A second notice while one is up is shown with it, not in its place.
  std::string shown = text;
  if(message)
  {
    shown = message->text.substr(0, message->text.rfind(GoOn)) + "\n" + text;
    CloseDialog(&message);
  }
  OpenDialog(&message, MessageBox(shown + "\n\n" + GoOn));
}

void eGame::Ask(const std::string& question)
{
  if(message)
    CloseDialog(&message);
  OpenDialog(&message, MessageBox(question));
}

bool eGame::Quit()
{
  // A copy beside another one plays without saving, as its player chose.
  if(stage != StagePlay || quitAsked || otherCopy)
  {
    saveSettled = quitAsked || otherCopy;
    stage = StageQuit;
    return true;
  }
  const std::string why = Store();
  if(why.empty())
  {
    saveSettled = true;
    stage = StageQuit;
    return true;
  }
  std::fprintf(stderr, "Varnok Chess: this game could not be saved: %s\n", why.c_str());
  Ask("This game could not be saved in " + xIo::PlayerFile(xIo::SavedGameName) + ": " + why +
      ".\n\nA: quit without saving it\nAny other key: keep playing");
  quitAsked = true;
  return false;
}

bool eGame::AnswerMessage(char c)
{
  if(!message)
    return false;
  CloseDialog(&message);
  // A message may have come up over the menu or the piece selector: they have the keys again.
  if(selector)
    desktop->current = selector;
  else if(menu)
    desktop->current = menu;
  if(otherCopyAsked && c != 'a')
    Quit();
  otherCopyAsked = false;
  if(quitAsked && c == 'a')
    Quit();
  quitAsked = false;
  return true;
}
