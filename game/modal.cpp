/*
 * Runs one dialog as a mode: keys and clicks become an answer, which goes to the callback given
 * when the modal was made. Enter shows the dialog, Command and Click lead to Answer, and Answer
 * closes it and takes the mode off the shell's stack before calling back. A message or question is
 * answered by any key, a menu or piece choice once the dialog sets its text.
 */
#include "game/modal.h"

#include <algorithm>
#include <cassert>

#include "game/message_box.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/piece_selector.h"

eModal::eModal(eShell& shell_, eKind kind_, xUi::eDialog* dialog_, eAnswer then_)
  : dialog(dialog_), shell(shell_), kind(kind_), then(std::move(then_))
{
  assert(dialog);
}

// The dialog belongs to the desktop once shown, and is closed when answered.
eModal::~eModal() = default;

std::unique_ptr<eModal> eModal::Menu(eShell& shell, xUi::eMenu* menu, eAnswer then, std::vector<std::string> staying)
{
  std::unique_ptr<eModal> modal(new eModal(shell, KindMenu, menu, std::move(then)));
  modal->staying = std::move(staying);
  return modal;
}

std::unique_ptr<eModal> eModal::Pieces(eShell& shell, bool black, eAnswer then)
{
  return std::unique_ptr<eModal>(
    new eModal(shell, KindPieces, xUi::PieceSelector(black, shell.views.board), std::move(then)));
}

std::unique_ptr<eModal> eModal::Message(eShell& shell, const std::string& text, eAnswer then)
{
  return std::unique_ptr<eModal>(
    new eModal(shell, KindMessage, MessageBox(text + "\n\n" + Say(SayGoOn)), std::move(then)));
}

std::unique_ptr<eModal> eModal::Question(eShell& shell, const std::string& text, eAnswer then, char onQuit)
{
  std::unique_ptr<eModal> question(new eModal(shell, KindQuestion, MessageBox(text), std::move(then)));
  question->onQuit = onQuit;
  return question;
}

void eModal::Enter()
{
  shell.Show(dialog);
}

void eModal::Resume(bool)
{
  shell.desktop->current = dialog;
}

bool eModal::Command(char c)
{
  if(kind == KindMessage || kind == KindQuestion)
  {
    Answer(std::string(1, c));
    return true;
  }
  dialog->Command(c); // menus and pieces take every key
  // Empty text means the key only moved the choice, so the dialog stays up.
  if(!dialog->text.empty())
    Answer(dialog->text);
  return true;
}

void eModal::Click(const ePoint2& pixel)
{
  if(kind == KindMenu)
  {
    auto* menu = static_cast<xUi::eMenu*>(dialog);
    const int item = menu->ItemAt(pixel);
    if(item >= 0)
      menu->choice = item;
    // The item under the pointer is made the choice first, so that 'a' picks it; a click beside
    // the items cancels with 'b'.
    Command(item >= 0 ? 'a' : 'b');
  }
  else if(kind == KindPieces)
  {
    auto* pieces = static_cast<xUi::ePieceSelector*>(dialog);
    const int choice = pieces->ChoiceAt(pixel);
    if(choice > 0)
      pieces->choice = static_cast<signed char>(choice);
    Command(choice > 0 ? 'a' : 'b');
  }
  else
    Command('b'); // anywhere: as a key that is no answer
}

bool eModal::AddNotice(const std::string& text)
{
  if(kind != KindMessage)
    return false;
  // A second notice while one is up is shown with it, not in its place.
  const std::string shown = dialog->text.substr(0, dialog->text.rfind(Say(SayGoOn))) + "\n" + text;
  xUi::eDialog* next = MessageBox(shown + "\n\n" + Say(SayGoOn));
  shell.Close(dialog);
  dialog = next;
  shell.Show(dialog);
  return true;
}

bool eModal::GiveWay()
{
  if(kind != KindMessage)
    return false;
  shell.Close(dialog);
  dialog = nullptr;
  // The returned pointer is dropped, which destroys this modal, so no member may be used after it.
  // The callback is not called.
  shell.Leave(*this); // gone from here on
  return true;
}

bool eModal::AnswerQuit()
{
  // Zero means no answer was set for quitting.
  if(!onQuit)
    return false;
  Answer(std::string(1, onQuit));
  return true;
}

const char* eModal::Name() const
{
  // Indexed by eKind, so the order must match the enum's.
  static const char* const Names[] = { "menu", "pieces", "message", "question" };
  return Names[kind];
}

void eModal::Answer(std::string answer)
{
  if(std::find(staying.begin(), staying.end(), answer) != staying.end())
  {
    // Cleared so that the next key does not give this answer again.
    dialog->Text("");
    then(answer);
    return;
  }
  shell.Close(dialog);
  dialog = nullptr;
  // Holds the modal until the function returns, since the callback being run is its member.
  // Leaving first lets the callback open another mode.
  const std::unique_ptr<eMode> self = shell.Leave(*this);
  if(then)
    then(answer);
}

#ifdef VARNOK_CHECKS
bool eModal::IsOk() const
{
  // Text still set on a menu or piece choice would be an answer not handed on.
  return dialog && (kind == KindMessage || kind == KindQuestion || dialog->text.empty());
}
#endif
