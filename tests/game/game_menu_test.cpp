/*
 * Checks the menus the game builds, the ladder of difficulty levels behind them and the list of
 * past games. The menus come straight from their builder functions, with no shell or engine
 * running, and the test owns each through a unique_ptr. Items are read back by key, the short text
 * that names a choice, and by caption, the line the player sees. A menu that has been answered
 * holds its result in its text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/difficulty.h"
#include "game/game_menu.h"
#include "ui/font.h"
#include "ui/text_wrap.h"

namespace
{

TEST(GameMenu, HoldsNewGameDifficultyAndQuitCentredOverTheBoard)
{
  std::unique_ptr<xUi::eMenu> menu(GameMenu(eMenuState()));
  const char* expected[][2] = {
    { "New game (white)", "nw" }, { "New game (black)", "nb" }, { "", "d" }, { "", "ck" }, { "Turn board", "tb" },
    { "Two players", "n2" }, { "", "tr" }, { "Past games", "past" }, { "Settings", "st" }, { "", "pr" }, { "Quit", "q" }
  };
  // Stops the test on a wrong count, since the loop below would otherwise index past the end of
  // the items.
  ASSERT_EQ(11u, menu->items.size());
  for(int i = 0; i < 11; ++i)
  {
    EXPECT_EQ(expected[i][0], menu->items[i].caption);
    EXPECT_EQ(expected[i][1], menu->items[i].key);
  }
  // The height of 196 is eleven lines of 16 pixels and two margins of 10, and 240 - 196 gives the
  // top of 44. The two-line confirmation further down follows the same sum: 2 * 16 + 20 = 52, from
  // 70 to 122.
  EXPECT_EQ(ePoint2(29, 44), menu->topLeft) << "raised to fit the screen";
  EXPECT_EQ(ePoint2(211, 240), menu->bottomRight);
  EXPECT_EQ(0, menu->choice);
}

// Resigning and offering a draw are for a game that goes on, a draw on the player's turn,
// a review for a game with moves, the clock between games; the lines before them stay where
// they were.
TEST(GameMenu, OffersResignAndDrawOnlyWhenTheyMeanSomething)
{
  const struct
  {
    bool inProgress, canOfferDraw, canReview;
    std::vector<std::string> keys;
  } cases[] = {
    { false, false, false, { "nw", "nb", "d", "ck", "tb", "n2", "tr", "past", "st", "pr", "q" } },
    { false, false, true, { "nw", "nb", "d", "ck", "rv", "tb", "n2", "tr", "past", "st", "pr", "q" } },
    { true, false, true, { "nw", "nb", "d", "rs", "rv", "tb", "n2", "tr", "past", "st", "pr", "q" } },
    { true, true, true, { "nw", "nb", "d", "dr", "rs", "rv", "tb", "n2", "tr", "past", "st", "pr", "q" } },
  };
  for(const auto& c : cases)
  {
    eMenuState state;
    state.inProgress = c.inProgress;
    state.canOfferDraw = c.canOfferDraw;
    state.canReview = c.canReview;
    // Kept the opposite of inProgress, so no case here has the "ck" and "rs" lines together.
    state.betweenGames = !c.inProgress;
    std::unique_ptr<xUi::eMenu> menu(GameMenu(state));
    std::vector<std::string> keys;
    for(const auto& item : menu->items)
      keys.push_back(item.key);
    EXPECT_EQ(keys, c.keys);
  }
}

// Every level's line, its rating included, fits between the menu's margins of 10 pixels.
TEST(GameMenu, EveryLevelLineFitsTheMenu)
{
  std::unique_ptr<xUi::eMenu> menu(GameMenu(eMenuState()));
  const int room = menu->bottomRight.x - menu->topLeft.x - 2 * 10;
  for(int difficulty = 0; difficulty_names[difficulty]; ++difficulty)
  {
    const std::string caption = DifficultyCaption(difficulty);
    EXPECT_LE(int(caption.size()) * xUi::eFont::GlyphWidth, room) << caption;
    // The name must be whole in the caption, so a line shortened to fit would fail here.
    EXPECT_NE(caption.find(difficulty_names[difficulty]), std::string::npos) << caption;
    // The player's line at the longest rating that suggests this level, provisional.
    int rating = 0;
    while(rating < 9999 && SuggestedDifficulty(rating + 1) == difficulty)
      ++rating;
    const std::string suggestion = SuggestionCaption(std::max(rating, 1000), true);
    EXPECT_LE(int(suggestion.size()) * xUi::eFont::GlyphWidth, room) << suggestion;
  }
}

// The level line steps through every level from the weakest to the strongest and round again,
// each a rise of at most 300 points over the one before, as a player climbing them would meet.
TEST(GameMenu, ListsEveryLevelWithNoWallBetweenThem)
{
  const int MaxStep = 300;
  std::vector<bool> seen(size_t(DifficultyCount()), false);
  // Level 0 is "easy", which is not the weakest, so counting up from 0 would not climb in
  // strength.
  int level = WeakestDifficulty();
  for(int step = 0; step < DifficultyCount(); ++step)
  {
    EXPECT_FALSE(seen[size_t(level)]) << difficulty_names[level];
    seen[size_t(level)] = true;
    const int next = NextDifficulty(level);
    // The last step leads from the strongest level back to the weakest, where the rating falls, so
    // it has no rise to check.
    if(step + 1 < DifficultyCount())
    {
      const int rise = Difficulty(next).rating - Difficulty(level).rating;
      EXPECT_GT(rise, 0) << difficulty_names[level] << " to " << difficulty_names[next];
      EXPECT_LE(rise, MaxStep) << difficulty_names[level] << " to " << difficulty_names[next];
    }
    level = next;
  }
  EXPECT_EQ(level, WeakestDifficulty()) << "after the strongest, the weakest again";
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), DifficultyCount());
  // This null after the last name is what ends the loop over the names in
  // EveryLevelLineFitsTheMenu.
  EXPECT_EQ(difficulty_names[DifficultyCount()], nullptr);
}

// The suggested level is the strongest one at or below the player's rating.
TEST(GameMenu, SuggestsTheStrongestLevelNotAboveTheRating)
{
  for(int level = 0; level < DifficultyCount(); ++level)
  {
    const int rating = Difficulty(level).rating;
    EXPECT_EQ(SuggestedDifficulty(rating), level) << difficulty_names[level];
    EXPECT_EQ(SuggestedDifficulty(rating + 1), level) << difficulty_names[level];
    // Nothing lies below the weakest level, so a rating one point lower still suggests it, just as
    // 0 does.
    if(level != WeakestDifficulty())
    {
      EXPECT_NE(SuggestedDifficulty(rating - 1), level) << difficulty_names[level];
    }
  }
  EXPECT_EQ(SuggestedDifficulty(0), WeakestDifficulty());
  EXPECT_EQ(SuggestionCaption(Difficulty(0).rating, false), std::string("You ") +
            std::to_string(Difficulty(0).rating) + ": easy");
}

TEST(GameMenu, ConfirmationKeepsTheGameUnlessYesIsChosen)
{
  const struct
  {
    // The menu opens on "Keep playing", so 'a' alone gives "-". One 'd' reaches the second line
    // and one 'u' wraps round to it, so "ua" gives "yes", while "uua" is back on the first line.
    const char* keys;
    const char* result;
  } cases[] = {
    { "a", "-" }, { "b", "-" }, { "da", "yes" }, { "uua", "-" }, { "ua", "yes" },
  };
  for(const auto& c : cases)
  {
    std::unique_ptr<xUi::eMenu> menu(Confirmation("Discard this game"));
    ASSERT_EQ(menu->items.size(), 2u);
    EXPECT_EQ(menu->items[0].caption, "Keep playing");
    EXPECT_EQ(menu->items[1].caption, "Discard this game");
    EXPECT_EQ(menu->topLeft, ePoint2(29, 70));
    EXPECT_EQ(menu->bottomRight, ePoint2(211, 122));
    for(const char* k = c.keys; *k; ++k)
      menu->Command(*k);
    EXPECT_EQ(menu->text, c.result) << c.keys;
  }
}

TEST(GameMenu, PastGamesTakeTwoLinesRatherThanBeingCutAndPagesFitTheScreen)
{
  const struct
  {
    const char* white;
    const char* black;
    // The letter is the player's colour; when neither name is "Player" it is missing and both
    // names are shown. Three plies count as 2 moves. A line of 19 characters stays whole, while "W
    // 1-0 12.15 2 beginner", at 22, breaks and goes on indented.
    const char* caption;
  } cases[] = {
    { "Player", "Varnok Chess (easy)", "W 1-0 12.15 2 easy" },
    { "Player", "Varnok Chess (beginner)", "W 1-0 12.15 2\n  beginner" },
    { "Alice Liddell", "Player", "B 1-0 12.15 2 Alice\n  Liddell" },
    { "Bartholomew Fitzgerald-Worthington", "Player", "B 1-0 12.15 2\n  Bartholomew\n  Fitzgerald-\n  Worthington" },
    { "Ann", "Bob", "1-0 12.15 2 Ann-Bob" },
  };
  for(const auto& c : cases)
  {
    ePgnEntry game;
    game.white = c.white;
    game.black = c.black;
    game.result = "1-0";
    game.date = "2026.12.15";
    game.moves = { "e2e4", "e7e5", "g1f3" };
    std::unique_ptr<xUi::eMenu> menu(PastGamesMenu({ game }, 0));
    ASSERT_EQ(menu->items.size(), 1u);
    EXPECT_EQ(menu->items[0].caption, c.caption);
  }

  std::vector<ePgnEntry> games(30);
  for(size_t i = 0; i < games.size(); ++i)
  {
    games[i].white = "Player";
    games[i].black = i % 2 ? "Varnok Chess (beginner)" : "Varnok Chess (easy)";
    games[i].result = "1-0";
  }
  size_t listed = 0;
  // No more pages than games are tried, so the loop ends even if every page offers older games.
  for(size_t page = 0; page < games.size(); ++page)
  {
    std::unique_ptr<xUi::eMenu> menu(PastGamesMenu(games, page));
    EXPECT_GE(menu->topLeft.y, 0);
    EXPECT_LE(menu->bottomRight.y, 240);
    size_t lines = 0, shown = 0;
    bool older = false;
    for(const auto& item : menu->items)
    {
      if(item.key.compare(0, 4, "game") != 0)
      {
        older |= item.caption == "Older games";
        continue;
      }
      // The key carries the index in the vector, where the newest game is last: the first line of
      // all is 30 - 1 - 0 - 0, "game29". If that page lists 7, the next begins with "game22".
      EXPECT_EQ(item.key, "game" + std::to_string(games.size() - 1 - listed - shown)) << "newest first, none skipped";
      lines += xUi::TextSize(item.caption).lines;
      ++shown;
    }
    EXPECT_LE(lines, 11u) << page;
    listed += shown;
    if(!older)
      break;
  }
  EXPECT_EQ(listed, games.size());
}

} // namespace
