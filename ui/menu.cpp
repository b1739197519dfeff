#include "ui/menu.h"

#include "ui/dim.h"
#include "ui/font.h"

namespace xUi
{

namespace
{

const eRGBA ChosenColour(255, 255, 255, 255);
const eRGBA OtherColour(160, 160, 160, 255);
const int Margin = 10;

} // namespace

eMenu::eMenu() : choice(0) {}

eMenu::~eMenu() {}

// 182 pixels wide, centred on the board's middle column, one line per item.
void eMenu::Create()
{
  topLeft = ePoint2(29, 70);
  bottomRight = ePoint2(211, 90 + 16 * int(items.size()));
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
  for(int i = 0; i < int(items.size()); ++i)
    bounds = bounds.Union(eFont::TextBounds(CaptionAt(i), items[i].caption.c_str()));
  return bounds;
}

ePoint2 eMenu::CaptionAt(int item) const
{
  return ePoint2(topLeft.x + Margin, topLeft.y + Margin + eFont::GlyphHeight * item);
}

int eMenu::ItemAt(const ePoint2& pixel) const
{
  if(pixel.x < topLeft.x || pixel.x >= bottomRight.x || pixel.y < topLeft.y + Margin)
    return -1;
  const int i = (pixel.y - topLeft.y - Margin) / eFont::GlyphHeight;
  return i < int(items.size()) ? i : -1;
}

bool eMenu::Command(char c)
{
  const int count = int(items.size());
  switch(c)
  {
  case 'a':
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
  if(eMenu* m = dynamic_cast<eMenu*>(menu))
    m->UpdateItem(caption, key);
}

} // namespace xUi
