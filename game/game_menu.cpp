#include "game/game_menu.h"

#include <sstream>
#include <string>

#include "game/difficulty.h"
#include "game/modal.h"
#include "game/game_ending.h"
#include "game/game_rating.h"
#include "game/past_games_mode.h"
#include "game/pgn_record.h"
#include "game/play_mode.h"
#include "game/review_mode.h"
#include "game/settings_mode.h"
#include "game/shell.h"
#include "game/training_menu.h"
#include "ui/text_wrap.h"

namespace
{

// A new game over one in progress records the one given up, with the result "*".
void NewGame(ePlayMode& play, bool black, bool twoPlayers)
{
  if(play.shell.game.InProgress())
    RecordGame(play.shell);
  play.New(black, twoPlayers);
}

bool InProgress(const ePlayMode& play) { return play.shell.game.InProgress(); }
// A draw between two players is agreed by the one who did not offer it.
bool TwoPlayers(const ePlayMode& play) { return play.shell.game.twoPlayers; }
bool Always(const ePlayMode&) { return true; }

// The game menu's lines top to bottom: when each shows, whether it asks first (with the
// question's yes-line), and what it does.
const struct eMenuLine
{
  const char* caption; // the level's line gets its caption from the game
  const char* key;
  bool eMenuState::*shownWhen; // null: always
  bool (*asksFirst)(const ePlayMode&);
  const char* question;
  bool staysOpen;
  void (*act)(ePlayMode&);
} MenuLines[] = {
  { "New game (white)", "nw", nullptr, InProgress, "Discard this game", false,
    [](ePlayMode& play) { NewGame(play, false, false); } },
  { "New game (black)", "nb", nullptr, InProgress, "Discard this game", false,
    [](ePlayMode& play) { NewGame(play, true, false); } },
  { "", "d", nullptr, nullptr, nullptr, true,
    [](ePlayMode& play) { play.shell.game.level = NextDifficulty(play.shell.game.level); } },
  // The clock of new games, chosen between games (the menu has no room for it beside a game's
  // own lines); past the presets it opens the custom clock's own menu.
  { "", "ck", &eMenuState::betweenGames, nullptr, nullptr, true,
    [](ePlayMode& play) {
      play.clockChoice.Next();
      play.ClockChosen();
    } },
  { "Offer draw", "dr", &eMenuState::canOfferDraw, TwoPlayers, "Agree to a draw", false, OfferDraw },
  { "Resign", "rs", &eMenuState::inProgress, Always, "Resign this game", false, Resign },
  { "Review game", "rv", &eMenuState::canReview, nullptr, nullptr, false, StartReview },
  { "Turn board", "tb", nullptr, nullptr, nullptr, false, [](ePlayMode& play) { play.shell.views.TurnBoard(); } },
  { "Two players", "n2", nullptr, InProgress, "Discard this game", false,
    [](ePlayMode& play) { NewGame(play, false, true); } },
  // The drills passed and the puzzle progress; choosing it offers the puzzles and the drills.
  { "", "tr", nullptr, nullptr, nullptr, false, [](ePlayMode& play) { OpenTraining(play.shell); } },
  { "Past games", "past", nullptr, nullptr, nullptr, false, [](ePlayMode& play) { OpenPastGames(play.shell); } },
  { "Settings", "st", nullptr, nullptr, nullptr, false,
    [](ePlayMode& play) { play.shell.Enter(std::make_unique<eSettingsMode>(play.shell)); } },
  // The player's rating; choosing it takes the level it suggests.
  { "", "pr", nullptr, nullptr, nullptr, true, [](ePlayMode& play) { TakeSuggestedLevel(play.shell); } },
  { "Quit", "q", nullptr, nullptr, nullptr, false, [](ePlayMode& play) { play.shell.Quit(); } },
};

// Menu lines of past games on one page of their list, so that it fits on the screen with
// the two lines that turn the page; a game's caption takes two lines or more when it is long.
const size_t PastGameLinesPerPage = 11;
// Characters of a line that fit in the menu's box.
const size_t PastGameColumns = 20;
const std::string ContinuationIndent = "  ";

// "W 1-0 12.16 40 easy": the player's side, the result, the day, the length in moves and
// the level (or the opponent), broken into lines that fit.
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
  // A reviewed copy is marked after the side.
  const std::string side = std::string(white ? "W" : black ? "B" : "") + (game.annotated ? "*" : "");
  const std::string caption = side + (side.empty() ? "" : " ") + result + " " + day + " " +
                              std::to_string((game.moves.size() + 1) / 2) + " " + opponent;
  // Lines after the first are indented, so that each game's lines read as one.
  const std::string first = xUi::WrapText(caption, PastGameColumns);
  const size_t end = first.find('\n');
  if(end == std::string::npos)
    return first;
  std::string lines = first.substr(0, end);
  // The first line ends at a space, or with a hyphen the caption does not have.
  const size_t taken = caption.compare(0, end, lines) == 0 ? end : end - 1;
  const size_t next = caption.find_first_not_of(' ', taken);
  std::istringstream rest(xUi::WrapText(caption.substr(next), PastGameColumns - ContinuationIndent.size()));
  for(std::string line; std::getline(rest, line);)
    lines += "\n" + ContinuationIndent + line;
  return lines;
}

// The first game of each page, newest first: as many games as PastGameLinesPerPage lines
// hold, and at least one.
std::vector<size_t> PageStarts(const std::vector<std::string>& captions)
{
  std::vector<size_t> starts;
  size_t lines = 0;
  for(size_t i = 0; i < captions.size(); ++i)
  {
    const size_t taken = xUi::TextSize(captions[i]).lines;
    if(starts.empty() || lines + taken > PastGameLinesPerPage)
    {
      starts.push_back(i);
      lines = 0;
    }
    lines += taken;
  }
  return starts;
}

} // namespace

xUi::eMenu* PastGamesMenu(const std::vector<ePgnEntry>& games, size_t page)
{
  std::vector<std::string> captions;
  for(size_t i = 0; i < games.size(); ++i)
    captions.push_back(PastGameCaption(games[games.size() - 1 - i])); // newest first
  const std::vector<size_t> starts = PageStarts(captions);
  std::vector<xUi::eMenu::eItem> items;
  const size_t first = page < starts.size() ? starts[page] : games.size();
  const size_t end = page + 1 < starts.size() ? starts[page + 1] : games.size();
  for(size_t i = first; i < end; ++i)
    items.push_back({ captions[i], "game" + std::to_string(games.size() - 1 - i) });
  if(end < games.size())
    items.push_back({ "Older games", "page" + std::to_string(page + 1) });
  // Below the games too, so that the first line of every page is a game.
  if(page > 0)
    items.push_back({ "Newer games", "page" + std::to_string(page - 1) });
  return xUi::Menu(items);
}

xUi::eMenu* Confirmation(const std::string& yesCaption)
{
  return xUi::Menu({ { "Keep playing", "-" }, { yesCaption, "yes" } });
}

std::vector<std::string> MenuLinesStayingOpen()
{
  std::vector<std::string> keys;
  for(const eMenuLine& line : MenuLines)
    if(line.staysOpen)
      keys.push_back(line.key);
  return keys;
}

xUi::eMenu* GameMenu(const eMenuState& state)
{
  std::vector<xUi::eMenu::eItem> items;
  for(const eMenuLine& line : MenuLines)
    if(!line.shownWhen || state.*line.shownWhen)
      items.push_back({ line.caption, line.key });
  return xUi::Menu(items);
}

void ActOnMenuChoice(ePlayMode& play, const std::string& key)
{
  for(const eMenuLine& line : MenuLines)
  {
    if(key != line.key)
      continue;
    if(line.asksFirst && line.asksFirst(play))
    {
      const auto act = line.act;
      play.shell.Enter(eModal::Menu(play.shell, Confirmation(line.question), [&play, act](const std::string& answer) {
        if(answer == "yes")
          act(play);
      }));
    }
    else
      line.act(play);
    return;
  }
}
