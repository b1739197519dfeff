/*
 * Lays out a vertical list of captions, draws it and turns key characters into a highlight move or
 * a result text. Row positions come from CaptionAt, which painting, bounds and hit testing share,
 * so they agree on where an item sits. The box is fitted only by Create: AddItem leaves it as it
 * was, while UpdateItem refits it. Highlight and caption changes clear `valid`, which Paint sets
 * again.
 */
#include "ui/menu.h"

#include <algorithm>

#include "ui/dim.h"
#include "ui/font.h"
#include "ui/text_wrap.h"

namespace xUi
{

namespace
{

const eRGBA ChosenColour(255, 255, 255, 255);
const eRGBA OtherColour(160, 160, 160, 255);
const int Margin = 10;
const int Top = 70, Left = 29, Width = 182;
const int ScreenHeight = 240;

int LinesOf(const std::string& caption)
{
  return int(TextSize(caption).lines);
}

} // namespace

eMenu::eMenu() : choice(0) {}

eMenu::~eMenu() {}

// 182 pixels wide, centred on the board's middle column, one line per caption line; a
// menu too tall for its usual place rises to stay on the screen.
void eMenu::Create()
{
  int lines = 0;
  for(const eItem& item : items)
    lines += LinesOf(item.caption);
  const int height = 2 * Margin + eFont::GlyphHeight * lines;
  // Three one-line items need 20 + 48 = 68 pixels and stay at 70; twelve need 212 and rise to 28.
  // Fifteen need 260, so the top stops at 0 and the box ends below the screen.
  topLeft = ePoint2(Left, std::max(0, std::min(Top, ScreenHeight - height)));
  bottomRight = ePoint2(Left + Width, topLeft.y + height);
}

void eMenu::AddItem(const std::string& caption, const std::string& key)
{
  items.push_back(eItem{ caption, key });
}

void eMenu::Choose(const std::string& key)
{
  for(size_t i = 0; i < items.size(); ++i)
    if(items[i].key == key)
    {
      choice = int32_t(i);
      valid = false;
      return;
    }
}

void eMenu::UpdateItem(const std::string& caption, const std::string& key)
{
  for(eItem& item : items)
  {
    if(item.key == key)
    {
      item.caption = caption;
      valid = false;
    }
  }
  // The new caption may have another number of lines, which changes the height and perhaps the
  // top.
  Create();
}

void eMenu::Paint(eBuffer<eRGBA>& frame)
{
  valid = true;
  Dim(frame, topLeft, bottomRight);
  if(!font)
    return;
  for(int i = 0; i < int(items.size()); ++i)
    font->DrawText(frame, CaptionAt(i), items[i].caption.c_str(), i == choice ? ChosenColour : OtherColour);
}

eRect eMenu::Bounds() const
{
  eRect bounds(topLeft, bottomRight);
  // Captions are drawn unwrapped from x = 39, so 22 glyphs end at 215, past the box's edge at 211.
  for(int i = 0; i < int(items.size()); ++i)
    bounds = bounds.Union(eFont::TextBounds(CaptionAt(i), items[i].caption.c_str()));
  return bounds;
}

ePoint2 eMenu::CaptionAt(int item) const
{
  int lines = 0;
  for(int i = 0; i < item; ++i)
    lines += LinesOf(items[i].caption);
  return ePoint2(topLeft.x + Margin, topLeft.y + Margin + eFont::GlyphHeight * lines);
}

int eMenu::ItemAt(const ePoint2& pixel) const
{
  if(pixel.x < topLeft.x || pixel.x >= bottomRight.x || pixel.y < topLeft.y + Margin)
    return -1;
  // Row ends grow downwards, so the first one below the pixel belongs to its item. Pixels in the
  // bottom margin pass every row and give -1.
  for(int i = 0; i < int(items.size()); ++i)
    if(pixel.y < CaptionAt(i).y + eFont::GlyphHeight * LinesOf(items[i].caption))
      return i;
  return -1;
}

bool eMenu::Command(char c)
{
  const int count = int(items.size());
  switch(c)
  {
  case 'a':
    // An empty menu still has choice 0, which must not be used as an index.
    if(choice >= 0 && choice < count)
      Text(items[choice].key);
    break;
  case 'b':
  case 'f':
    Text("-");
    break;
  case 'd':
    if(count)
    {
      choice = (choice + 1) % count;
      valid = false;
    }
    break;
  case 'u':
    if(count)
    {
      // Adding count first keeps the remainder from going negative: with three items, 0 goes to (0
      // + 3 - 1) % 3 = 2.
      choice = (choice + count - 1) % count;
      valid = false;
    }
    break;
  }
  return true;
}

eMenu* Menu(const std::vector<eMenu::eItem>& items)
{
  eMenu* menu = new eMenu;
  for(const eMenu::eItem& item : items)
    menu->AddItem(item.caption, item.key);
  menu->Create();
  return menu;
}

void MenuUpdateItem(eDialog* menu, const std::string& caption, const std::string& key)
{
  // The cast also gives null for a null `menu`, which is then ignored.
  if(eMenu* m = dynamic_cast<eMenu*>(menu))
    m->UpdateItem(caption, key);
}

} // namespace xUi
