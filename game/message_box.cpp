#include "game/message_box.h"

#include "ui/dialog.h"
#include "ui/font.h"
#include "ui/text_wrap.h"

namespace
{

const int Margin = 4;
const int Columns = (320 - 2 * Margin) / xUi::eFont::GlyphWidth;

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
  xUi::eDialog* message = new eMessage;
  message->Create();
  message->topLeft = ePoint2(Margin, Margin);
  message->bottomRight = ePoint2(320 - Margin, 240 - Margin);
  message->Text(xUi::WrapText(text, Columns));
  return message;
}
