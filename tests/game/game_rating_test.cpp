#include <gtest/gtest.h>

#include <string>

#include "game/difficulty.h"
#include "game/player_rating_file.h"
#include "tests/game/game_fixture.h"
#include "ui/menu.h"
#include "ui/side_panel.h"

// The player's rating after games against a level: what counts, and where it shows.
namespace
{

class GameRating : public GameTest
{
protected:
  // Chooses the line with the key and answers its question yes.
  void ChooseAndConfirm(const std::string& key)
  {
    Choose(key);
    game->Command('d');
    game->Command('a');
  }
};

TEST_F(GameRating, ResignedGamesCountAndHelpedOrAbandonedOnesDoNot)
{
  const struct
  {
    const char* what;
    char help;          // a command before the game ends: 'g' takes back, 'n' asks a hint, 0 none
    const char* ending; // the menu line that ends the game
    bool rated;
  } cases[] = {
    { "resigned", 0, "rs", true },
    { "resigned after a takeback", 'g', "rs", false },
    { "resigned after a hint", 'n', "rs", false },
    { "abandoned for a new game", 0, "nw", false },
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5 g1f3 b8c6"));
    Start();
    if(c.help)
    {
      game->Command(c.help);
      Pass();
      EXPECT_NE(game->views.sidePanel->footer.find("unrated"), std::string::npos) << c.what;
    }
    ChooseAndConfirm(c.ending);
    const ePlayerRating after = LoadPlayerRating(PlayerRatingName);
    const ePlayerRating expected =
      c.rated ? RatedAfter(ePlayerRating(), Difficulty(0).rating, eGameEnd::Resigned, false) : ePlayerRating();
    EXPECT_EQ(after.games, expected.games) << c.what;
    EXPECT_EQ(after.rating, expected.rating) << c.what;
    Dispose();
    std::remove(PlayerRatingName);
    std::remove(PlayerRatingBackup(PlayerRatingName).c_str());
  }
}

// A game left unrated by a takeback or a hint stays so when it is resumed.
TEST_F(GameRating, AResumedUnratedGameStaysUnrated)
{
  WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5") + "unrated: yes\n");
  Start();
  Pass();
  EXPECT_NE(game->views.sidePanel->footer.find("unrated"), std::string::npos);
  ChooseAndConfirm("rs");
  EXPECT_EQ(LoadPlayerRating(PlayerRatingName).games, 0);
}

// The menu's line shows the rating with the level it suggests, and choosing it takes that level.
TEST_F(GameRating, TheMenuSuggestsALevelAndTakesIt)
{
  ASSERT_EQ(StorePlayerRating(PlayerRatingName, { Difficulty(1).rating + 10, 40 }), "");
  Start();
  game->Command('f');
  const auto* menu = static_cast<const xUi::eMenu*>(Menu());
  ASSERT_NE(menu, nullptr);
  bool shown = false;
  for(const auto& item : menu->items)
    shown |= item.key == "pr" && item.caption == "You " + std::to_string(Difficulty(1).rating + 10) + ": normal";
  EXPECT_TRUE(shown);
  game->Command('f');
  Choose("pr");
  EXPECT_EQ(game->game.level, 1);
  EXPECT_NE(Menu(), nullptr) << "the menu stays open, as for the level line";
}

} // namespace
