#include "game/message_box.h"

#include "ui/dialog.h"
#include "ui/font.h"

namespace
{

const int Margin = 4;
const int Columns = (320 - 2 * Margin) / xUi::eFont::GlyphWidth;

// One paragraph in lines of at most Columns characters, broken at spaces where it can be.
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

// Covers the whole screen, so that nothing of the board shows in the margin around its text.
class eMessage : public xUi::eDialog
{
public:
  eRect Bounds() const override { return eRect(ePoint2(0, 0), ePoint2(320, 240)); }

  void Paint(eBuffer<eRGBA>& frame) override
  {
    valid = true;
    for(int y = 0; y < frame.height; ++y)
      for(int x = 0; x < frame.width; ++x)
        frame.At(x, y) = eRGBA();
    if(font)
      font->DrawText(frame, topLeft, text.c_str(), eRGBA(255, 255, 255, 255));
  }
};

} // namespace

xUi::eDialog* MessageBox(const std::string& text)
{
  std::string lines;
  size_t start = 0;
  for(;;)
  {
    const size_t end = text.find('\n', start);
    lines += Wrapped(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if(end == std::string::npos)
      break;
    lines += "\n";
    start = end + 1;
  }
  xUi::eDialog* message = new eMessage;
  message->Create();
  message->topLeft = ePoint2(Margin, Margin);
  message->bottomRight = ePoint2(320 - Margin, 240 - Margin);
  message->Text(lines);
  return message;
}
