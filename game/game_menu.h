#ifndef VARNOK_GAME_GAME_MENU_H
#define VARNOK_GAME_GAME_MENU_H

#include <string>

#include "ui/menu.h"

// The game's menu: new game as White ("nw") or Black ("nb"), the difficulty ("d",
// its caption set by the game after opening), while a game goes on "Offer draw" ("dr",
// on the player's turn) and "Resign" ("rs"), once there are moves "Review game" ("rv"),
// and "Quit" ("q").
xUi::eMenu* GameMenu(bool inProgress, bool canOfferDraw, bool canReview);
// A question in menu form: "Keep playing" (key "-") highlighted first, so a hasty
// confirming press keeps the game, then the caption that answers yes with its key.
xUi::eMenu* Confirmation(const std::string& yesCaption, const std::string& yesKey);

#endif
