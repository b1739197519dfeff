/*
 * Checks the menu dialog, which is given captions with keys. 'u' and 'd' move the highlight, 'a'
 * puts the key of the highlighted item into text, and 'b' or 'f' puts "-" there. An empty text
 * therefore means that nothing has been decided yet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/font.h"
#include "ui/menu.h"

namespace
{

using xUi::eMenu;

// Four items as the owner supplies them; the third's caption is filled in later.
const std::vector<eMenu::eItem> Items = { { "First", "1" }, { "Second", "2" }, { "", "3" }, { "Last", "4" } };

// The caller owns the menu it gets; here the unique_ptr deletes it.
std::unique_ptr<eMenu> NewMenu()
{
  return std::unique_ptr<eMenu>(xUi::Menu(Items));
}

TEST(Menu, HoldsTheGivenItemsCentredOverTheBoard)
{
  auto menu = NewMenu();
  ASSERT_EQ(Items.size(), menu->items.size());
  for(size_t i = 0; i < Items.size(); ++i)
  {
    EXPECT_EQ(Items[i].caption, menu->items[i].caption);
    EXPECT_EQ(Items[i].key, menu->items[i].key);
  }
  // The middle is (29 + 211) / 2 = 120 across, and the height is 4 * 16 for the items plus 2 * 10
  // for the margins, 84 in all.
  EXPECT_EQ(ePoint2(29, 70), menu->topLeft);
  EXPECT_EQ(ePoint2(211, 154), menu->bottomRight);
  EXPECT_EQ(0, menu->choice);
  EXPECT_TRUE(menu->text.empty());
}

TEST(Menu, HighlightWrapsBothWays)
{
  auto menu = NewMenu();
  // The steps build on one another, starting from item 0.
  const struct
  {
    char key;
    int choice;
  } steps[] = { { 'u', 3 }, { 'd', 0 }, { 'd', 1 }, { 'd', 2 }, { 'd', 3 }, { 'd', 0 }, { 'u', 3 }, { 'u', 2 } };
  for(const auto& s : steps)
  {
    menu->valid = true;
    EXPECT_TRUE(menu->Command(s.key));
    EXPECT_EQ(s.choice, menu->choice);
    EXPECT_FALSE(menu->valid);
  }
  EXPECT_TRUE(menu->text.empty());
}

TEST(Menu, ChoosingPutsTheKeyIntoTheResult)
{
  const struct
  {
    const char* keys;
    const char* result;
  } cases[] = {
    { "a", "1" }, { "da", "2" }, { "dda", "3" }, { "ua", "4" }, { "b", "-" }, { "f", "-" }, { "dab", "-" },
  };
  for(const auto& c : cases)
  {
    auto menu = NewMenu();
    for(const char* k = c.keys; *k; ++k)
      EXPECT_TRUE(menu->Command(*k));
    // In "dab" the cancel replaces the "2" chosen just before it.
    EXPECT_EQ(c.result, menu->text) << c.keys;
  }
}

TEST(Menu, SameResultTwiceDoesNotInvalidate)
{
  auto menu = NewMenu();
  menu->Command('a');
  menu->valid = true;
  menu->Command('a');
  EXPECT_EQ("1", menu->text);
  EXPECT_TRUE(menu->valid);
  menu->Command('b');
  menu->valid = true;
  // 'b' and 'f' share the result "-", so the second key changes nothing and needs no repaint.
  menu->Command('f');
  EXPECT_TRUE(menu->valid);
}

TEST(Menu, OtherKeysAreConsumedWithoutEffect)
{
  auto menu = NewMenu();
  menu->valid = true;
  // Ignored keys still return true, unlike on the board, which refuses the keys it has no use for.
  for(char c : std::string("lrngx"))
    EXPECT_TRUE(menu->Command(c)) << c;
  EXPECT_EQ(0, menu->choice);
  EXPECT_TRUE(menu->text.empty());
  EXPECT_TRUE(menu->valid);
}

TEST(Menu, UpdateItemRenamesByKey)
{
  auto menu = NewMenu();
  menu->valid = true;
  // No item has the key "x", so nothing is renamed or repainted.
  menu->UpdateItem("Third (b)", "x");
  EXPECT_TRUE(menu->valid);
  EXPECT_EQ("", menu->items[2].caption);

  // Renaming also works through a base pointer, without knowing that the dialog is a menu.
  xUi::eDialog* asDialog = menu.get();
  xUi::MenuUpdateItem(asDialog, "Third (a)", "3");
  EXPECT_EQ("Third (a)", menu->items[2].caption);
  EXPECT_FALSE(menu->valid);

  xUi::eDialog plain;
  xUi::MenuUpdateItem(&plain, "Third (a)", "3"); // not a menu: ignored
  EXPECT_TRUE(plain.text.empty());
}

TEST(Menu, PaintDarkensItsBoxAndDrawsTheItems)
{
  xUi::eFont font;
  font.sheet.Clear();
  FillBlock(font.sheet, 0, 0, 8, 16, uint8_t(255)); // "A"
  // Painting reaches the font through this static pointer, which is reset afterwards because the
  // font is local to the test.
  xUi::eDialog::font = &font;

  auto menu = NewMenu();
  menu->items[0].caption = "A";
  menu->items[1].caption = "A";
  menu->Command('d');
  eBuffer<eRGBA> frame(320, 240);
  FillBlock(frame, 0, 0, 320, 240, eRGBA(200, 100, 255, 255));
  menu->Paint(frame);
  xUi::eDialog::font = nullptr;

  EXPECT_TRUE(menu->valid);
  // 63/255 of the backdrop remains, cut to whole numbers: 200 * 63 / 255 = 49, while 100 gives 24
  // and 255 gives 63.
  const eRGBA dark(49, 24, 63, 255);
  EXPECT_TRUE(BlockIs(frame, 29, 70, 182, 10, dark));
  EXPECT_TRUE(BlockIs(frame, 29, 70, 10, 84, dark));
  // Items start 10 pixels inside the box and are 16 apart. The 'd' above moved the highlight to
  // the second, which is full white while the first is grey.
  EXPECT_TRUE(BlockIs(frame, 39, 80, 8, 16, eRGBA(160, 160, 160, 255)));
  EXPECT_TRUE(BlockIs(frame, 39, 96, 8, 16, eRGBA(255, 255, 255, 255)));
  EXPECT_TRUE(BlockIs(frame, 47, 80, 164, 74, dark));
  EXPECT_EQ(eRGBA(200, 100, 255, 255), frame.At(28, 70));
  EXPECT_EQ(eRGBA(200, 100, 255, 255), frame.At(211, 153));
  EXPECT_EQ(eRGBA(200, 100, 255, 255), frame.At(29, 154));
}

TEST(Menu, TwoItemsMakeAShorterBox)
{
  std::unique_ptr<eMenu> menu(xUi::Menu({ { "No", "-" }, { "Yes", "y" } }));
  ASSERT_EQ(menu->items.size(), 2u);
  EXPECT_EQ(menu->topLeft, ePoint2(29, 70));
  // Two items need 2 * 16 + 2 * 10 = 52 pixels, and the top stays at 70.
  EXPECT_EQ(menu->bottomRight, ePoint2(211, 122));
}

} // namespace
