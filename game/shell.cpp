/*
 * Runs the program as a stack of modes: keys and clicks go to the top one, and time to the highest
 * that is not an overlay. Modes are entered and left through the shell, which tells the one below
 * when it is covered and resumed. It also shows dialogs, reports failures and settles whether the
 * game is saved before quitting. Ending is only flagged here; Update then returns false.
 */
#include "game/sayings.h"
#include "game/shell.h"

#include <cassert>
#include <cstdio>

#include "engine/protocol/engine_front.h"
#include "game/message_box.h"
#include "game/modal.h"
#include "game/start_mode.h"
#include "io/player_folder.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/font.h"

// The desktop is created before the start mode is entered, as a mode may show dialogs at once.
eShell::eShell() : desktop(new xUi::eDesktop)
{
  desktop->Create();
  Enter(std::make_unique<eStartMode>(*this));
}

eShell::~eShell()
{
  // After a failed start there is no game to store. The engine is stopped before storing, and a
  // save already settled by Quit is not tried again.
  if(ending.engineRunning && ending.failure.empty())
  {
    stop_engine();
    const std::string why = ending.saveSettled ? "" : Store();
    if(!why.empty())
      std::fprintf(stderr, "Varnok Chess: this game could not be saved: %s\n", why.c_str());
  }
  // Top first: a mode may hold a dialog lent by the one below.
  while(!modes.empty())
    modes.pop_back();
  views.Dispose();
  desktop->Destroy();
  delete desktop;
}

bool eShell::Update()
{
  // The top mode that has the views runs; dialogs over it wait for a key.
  for(size_t depth = modes.size(); !ending.quitting && depth-- > 0;)
    if(!modes[depth]->Overlay())
    {
      modes[depth]->Update();
      break;
    }
  if(!ending.quitting)
    assert_mode_ok(Top());
  return !ending.quitting;
}

bool eShell::Command(char c)
{
  const bool consumed = Top().Command(c);
  if(!ending.quitting)
    assert_mode_ok(Top());
  return consumed;
}

void eShell::Click(const ePoint2& pixel)
{
  Top().Click(pixel);
  if(!ending.quitting)
    assert_mode_ok(Top());
}

void eShell::Enter(std::unique_ptr<eMode> mode)
{
  // An overlay leaves the mode below running, so only a full mode covers it. Leave mirrors this
  // with Resume(true).
  if(!modes.empty() && !mode->Overlay())
    modes.back()->Cover();
  modes.push_back(std::move(mode));
  // Called once the mode is on the stack, so anything it enters in turn lands above it.
  modes.back()->Enter();
}

// Only the top mode can leave. Ownership goes to the caller because the mode is often the one
// calling: it must hold the result until its own method ends, or it would be destroyed while
// running.
std::unique_ptr<eMode> eShell::Leave(eMode& mode)
{
  assert(!modes.empty() && modes.back().get() == &mode);
  mode.Leave();
  std::unique_ptr<eMode> left = std::move(modes.back());
  modes.pop_back();
  if(!modes.empty())
    modes.back()->Resume(!left->Overlay());
  return left;
}

eMode& eShell::Top() const
{
  assert(!modes.empty());
  return *modes.back();
}

void eShell::Show(xUi::eDialog* dialog)
{
  desktop->children.push_back(dialog);
  desktop->valid = false;
  desktop->current = dialog;
}

// Deletes the dialog, so the caller must drop its pointer. The board becomes current; a mode with
// a dialog of its own sets it again in Resume.
void eShell::Close(xUi::eDialog* dialog)
{
  desktop->Remove(dialog);
  desktop->current = views.board;
  dialog->Destroy();
  delete dialog;
}

void eShell::ShowGame()
{
  openings.Update(game);
  views.ShowGame(game);
}

void eShell::Tell(const std::string& text)
{
  // The top mode may take the text into what it already shows; otherwise a new message goes on
  // top.
  if(!Top().AddNotice(text))
    Enter(eModal::Message(*this, text));
}

void eShell::Fail(const std::string& why)
{
  ending.failure = why;
  std::fprintf(stderr, "Varnok Chess cannot start: %s\n", ending.failure.c_str());
  if(!xUi::eDialog::font->fault.empty())
  {
    // Without glyphs nothing can be said on screen.
    ending.quitting = true;
    return;
  }
  Enter(eModal::Question(*this, Say(SayCannotStart, { ending.failure }),
                         [this](const std::string&) { ending.quitting = true; }));
}

bool eShell::Quit()
{
  // A mode that answers the request itself decides the outcome, and nothing below is done.
  if(Top().AnswerQuit())
    return ending.quitting;
  // A copy beside another one plays without saving, as its player chose.
  if(!playing || ending.otherCopy)
  {
    ending.saveSettled = ending.otherCopy;
    ending.quitting = true;
    return true;
  }
  const std::string why = Store();
  if(why.empty())
  {
    ending.saveSettled = true;
    ending.quitting = true;
    return true;
  }
  std::fprintf(stderr, "Varnok Chess: this game could not be saved: %s\n", why.c_str());
  // Modes that can give way do so first, so that the question stands over what remains.
  while(Top().GiveWay())
    continue;
  // The answer comes after this call has returned false. "a" settles the save and quits; any other
  // key leaves both flags false and the game goes on.
  Enter(eModal::Question(*this, Say(SayNotSaved, { xIo::PlayerFile(xIo::SavedGameName), why }),
                         [this](const std::string& key) { ending.saveSettled = ending.quitting = key == "a"; }, 'a'));
  return false;
}
