#include <cstdio>

#include "game/game.h"
#include "game/message_box.h"
#include "ui/desktop.h"
#include "ui/font.h"

void eGame::Fail(const std::string& why)
{
  // Kept first: `why` may belong to the picture that is closed below.
  failure = why;
  std::fprintf(stderr, "Varnok Chess cannot start: %s\n", failure.c_str());
  if(!xUi::eDialog::font->fault.empty())
  {
    // Without glyphs nothing can be said on screen.
    stage = StageQuit;
    return;
  }
  if(splash)
    CloseDialog(&splash);
  desktop->current = nullptr;
  desktop->Insert(MessageBox("Varnok Chess cannot start: " + failure + "\n\nPress any key to quit."));
  stage = StageFailed;
}
