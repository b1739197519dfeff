#pragma once

#include <string>
#include <vector>

#include "ui/dialog.h"

namespace xUi
{

// The game menu: a dark box with one line per item. Choosing an item only puts
// its key into `text`; the owner reads it and decides what happens.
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
  void Create() override;
  void Paint(eBuffer<eRGBA>& frame) override;
  // Consumes every character: u/d move the highlight, a chooses, b/f cancel ("-").
  bool Command(char c) override;

  // Index of the item whose line holds the frame pixel, -1 for none.
  int ItemAt(const ePoint2& pixel) const;

  void AddItem(const std::string& caption, const std::string& key);
  // Every item with this key gets the caption.
  void UpdateItem(const std::string& caption, const std::string& key);

  std::vector<eItem> items;
  int32_t choice;
};

// A new game menu with its items and geometry.
eMenu* Menu();
// A question in menu form: "Keep playing" (key "-") highlighted first, so a hasty
// confirming press keeps the game, then the caption that answers yes with its key.
eMenu* Confirmation(const std::string& yesCaption, const std::string& yesKey);
// UpdateItem through the dialog base; anything but a menu is left alone.
void MenuUpdateItem(eDialog* menu, const std::string& caption, const std::string& key);

} // namespace xUi
