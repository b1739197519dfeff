#include <gtest/gtest.h>

#include <memory>

#include "game/difficulty.h"
#include "game/game.h"
#include "game/game_menu.h"
#include "ui/font.h"

namespace
{

TEST(GameMenu, HoldsNewGameDifficultyAndQuitCentredOverTheBoard)
{
  std::unique_ptr<xUi::eMenu> menu(GameMenu());
  const char* expected[][2] = { { "New game (white)", "nw" }, { "New game (black)", "nb" }, { "", "d" }, { "Quit", "q" } };
  ASSERT_EQ(4u, menu->items.size());
  for(int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(expected[i][0], menu->items[i].caption);
    EXPECT_EQ(expected[i][1], menu->items[i].key);
  }
  EXPECT_EQ(ePoint2(29, 70), menu->topLeft);
  EXPECT_EQ(ePoint2(211, 154), menu->bottomRight);
  EXPECT_EQ(0, menu->choice);
}

// Every level's line, its rating included, fits between the menu's margins of 10 pixels.
TEST(GameMenu, EveryLevelLineFitsTheMenu)
{
  std::unique_ptr<xUi::eMenu> menu(GameMenu());
  const int room = menu->bottomRight.x - menu->topLeft.x - 2 * 10;
  for(int difficulty = 0; eGame::difficulty_names[difficulty]; ++difficulty)
  {
    const std::string caption = DifficultyCaption(difficulty);
    EXPECT_LE(int(caption.size()) * xUi::eFont::GlyphWidth, room) << caption;
    EXPECT_NE(caption.find(eGame::difficulty_names[difficulty]), std::string::npos) << caption;
  }
}

TEST(GameMenu, ConfirmationKeepsTheGameUnlessYesIsChosen)
{
  const struct
  {
    const char* keys;
    const char* result;
  } cases[] = {
    { "a", "-" }, { "b", "-" }, { "da", "ynw" }, { "uua", "-" }, { "ua", "ynw" },
  };
  for(const auto& c : cases)
  {
    std::unique_ptr<xUi::eMenu> menu(Confirmation("Discard this game", "ynw"));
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

} // namespace
