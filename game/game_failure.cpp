#include <cstdio>

#include "game/game.h"
#include "ui/desktop.h"
#include "ui/font.h"

namespace
{

const int Margin = 4;
const int Columns = (320 - 2 * Margin) / xUi::eFont::GlyphWidth;

// The text in lines of at most Columns characters, broken at spaces where it can be.
std::string Wrapped(const std::string& text)
{
  std::string lines, line;
  size_t start = 0;
  while(start < text.size())
  {
    size_t end = text.find(' ', start);
    if(end == std::string::npos)
      end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    while(!word.empty())
    {
      if(!line.empty() && line.size() + 1 + word.size() > size_t(Columns))
      {
        lines += line + "\n";
        line.clear();
      }
      const size_t room = Columns - line.size() - (line.empty() ? 0 : 1);
      line += (line.empty() ? "" : " ") + word.substr(0, room);
      word.erase(0, room);
    }
  }
  return lines + line;
}

} // namespace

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
  xUi::eDialog* message = new xUi::eDialog;
  message->Create();
  message->topLeft = ePoint2(Margin, Margin);
  message->bottomRight = ePoint2(320 - Margin, 240 - Margin);
  message->Text(Wrapped("Varnok Chess cannot start: " + failure) + "\n\nPress any key to quit.");
  desktop->Insert(message);
  stage = StageFailed;
}
