#include "game/game_menu.h"

#include <string>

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
  items.push_back({ "Past games", "past" });
  items.push_back({ "Quit", "q" });
  return xUi::Menu(items);
}

namespace
{

// Lines of past games on one page of their list, so that it fits over the board.
const size_t PastGamesPerPage = 7;
// Characters of a line that fit in the menu's box.
const size_t PastGameColumns = 21;

// "W 1-0 12.16 40 easy": the player's side, the result, the day, the length in moves and
// the level (or the opponent), as much as fits.
std::string PastGameCaption(const ePgnEntry& game)
{
  const std::string engine = "Varnok Chess (";
  const bool white = game.white == "Player", black = game.black == "Player";
  std::string opponent = white ? game.black : black ? game.white : game.white + "-" + game.black;
  if(opponent.compare(0, engine.size(), engine) == 0)
    opponent = opponent.substr(engine.size(), opponent.find(')') - engine.size());
  const std::string result = game.result == "1/2-1/2" ? "1/2" : game.result;
  // "YYYY.MM.DD": the month and the day.
  const std::string day = game.date.size() == 10 ? game.date.substr(5) : game.date;
  const std::string caption = std::string(white ? "W " : black ? "B " : "") + result + " " + day + " " +
                              std::to_string((game.moves.size() + 1) / 2) + " " + opponent;
  return caption.substr(0, PastGameColumns);
}

} // namespace

xUi::eMenu* PastGamesMenu(const std::vector<ePgnEntry>& games, size_t page)
{
  std::vector<xUi::eMenu::eItem> items;
  const size_t first = page * PastGamesPerPage;
  for(size_t i = first; i < games.size() && i < first + PastGamesPerPage; ++i)
  {
    const size_t index = games.size() - 1 - i; // newest first
    items.push_back({ PastGameCaption(games[index]), "game" + std::to_string(index) });
  }
  if(first + PastGamesPerPage < games.size())
    items.push_back({ "Older games", "page" + std::to_string(page + 1) });
  return xUi::Menu(items);
}

xUi::eMenu* Confirmation(const std::string& yesCaption, const std::string& yesKey)
{
  return xUi::Menu({ { "Keep playing", "-" }, { yesCaption, yesKey } });
}
