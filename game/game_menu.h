#ifndef VARNOK_GAME_GAME_MENU_H
#define VARNOK_GAME_GAME_MENU_H

#include <string>
#include <vector>

#include "game/pgn_reader.h"
#include "ui/menu.h"

class ePlayMode;

// What decides which lines the game's menu shows.
struct eMenuState
{
  bool inProgress = false;   // a game with moves goes on
  bool canOfferDraw = false; // and it is the player's turn
  bool canReview = false;    // there are moves to go over
  bool betweenGames = true;  // no game goes on: the clock of the next can be chosen
};

// The game's menu: new game as White ("nw") or Black ("nb"), the level ("d", its caption
// set by the game after opening), between games the clock ("ck", likewise), while a game
// goes on "Offer draw" ("dr", on the player's turn) and "Resign" ("rs"), once there are
// moves "Review game" ("rv"), "Turn board" ("tb"), a new game between "Two players" ("n2"),
// "Training" ("tr", the drills passed; it offers the puzzles, the player's mistakes and the
// endgame drills), "Past games" ("past"), "Settings" ("st"), the player's rating ("pr") and
// "Quit" ("q").
xUi::eMenu* GameMenu(const eMenuState& state);
// The keys of the lines that leave the menu up once done (the level's, the clock's).
std::vector<std::string> MenuLinesStayingOpen();
// A page of the record's games, newest first ("game<index>" opens one), then "Older games"
// ("page<next>") when more follow and "Newer games" ("page<previous>") after the first page.
xUi::eMenu* PastGamesMenu(const std::vector<ePgnEntry>& games, size_t page);
// A question in menu form: "Keep playing" (key "-") highlighted first, so a hasty
// confirming press keeps the game, then the caption that answers yes (key "yes").
xUi::eMenu* Confirmation(const std::string& yesCaption);

// Does what the chosen line of the game's menu says, by its key; a line that asks first
// puts its question up. The menu is still up after a line that stays open.
void ActOnMenuChoice(ePlayMode& play, const std::string& key);

#endif
