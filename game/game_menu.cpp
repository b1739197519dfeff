#include "game/game_menu.h"

xUi::eMenu* GameMenu()
{
  return xUi::Menu({
    { "New game (white)", "nw" },
    { "New game (black)", "nb" },
    { "", "d" },
    { "Quit", "q" },
  });
}

xUi::eMenu* Confirmation(const std::string& yesCaption, const std::string& yesKey)
{
  return xUi::Menu({ { "Keep playing", "-" }, { yesCaption, yesKey } });
}
