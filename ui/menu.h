#ifndef VARNOK_UI_MENU_H
#define VARNOK_UI_MENU_H

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace xUi
{

// A menu: a dark box with the items' captions (a caption may take several lines), the
// items supplied by its owner.
// Choosing an item only puts its key into `text`; the owner reads it and decides
// what happens.
class eMenu : public eDialog
{
public:
  struct eItem
  {
    std::string caption;
    std::string key;
  };

  eMenu();
  ~eMenu() override;
  // Fits the box to the items added so far.
  void Create() override;
  void Paint(eBuffer<eRGBA>& frame) override;
  // The box and any caption longer than it.
  eRect Bounds() const override;
  // Consumes every character: u/d move the highlight, a chooses, b/f cancel ("-").
  bool Command(char c) override;

  // Index of the item whose line holds the frame pixel, -1 for none.
  int ItemAt(const ePoint2& pixel) const;

  void AddItem(const std::string& caption, const std::string& key);
  // Every item with this key gets the caption.
  void UpdateItem(const std::string& caption, const std::string& key);
  // Highlights the first item with this key; without one the highlight stays.
  void Choose(const std::string& key);

  std::vector<eItem> items;
  int32_t choice;

private:
  ePoint2 CaptionAt(int item) const;
};

// A new menu holding the items, top to bottom, its box fitted to them.
eMenu* Menu(const std::vector<eMenu::eItem>& items);
// UpdateItem through the dialog base; anything but a menu is left alone.
void MenuUpdateItem(eDialog* menu, const std::string& caption, const std::string& key);

} // namespace xUi

#endif
