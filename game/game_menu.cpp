#include "game/game_menu.h"

xUi::eMenu* GameMenu(bool inProgress, bool canOfferDraw, bool canReview)
{
  std::vector<xUi::eMenu::eItem> items = {
    { "New game (white)", "nw" },
    { "New game (black)", "nb" },
    { "", "d" },
  };
  if(canOfferDraw)
    items.push_back({ "Offer draw", "dr" });
  if(inProgress)
    items.push_back({ "Resign", "rs" });
  if(canReview)
    items.push_back({ "Review game", "rv" });
  items.push_back({ "Quit", "q" });
  return xUi::Menu(items);
}

xUi::eMenu* Confirmation(const std::string& yesCaption, const std::string& yesKey)
{
  return xUi::Menu({ { "Keep playing", "-" }, { yesCaption, yesKey } });
}
