/*
 * Checks the root dialog that owns the 320 x 240 frame. Commands go to the dialog set as current,
 * and without one nothing is consumed. Update repaints when a dialog in the tree is invalid and
 * reports whether it did. Inserted dialogs are made with new and released by Destroy at the end of
 * a test.
 */
#include <gtest/gtest.h>

#include "tests/ui/ui_test_support.h"
#include "ui/desktop.h"
#include "ui/font.h"

namespace
{

using xUi::eDesktop;
using xUi::eDialog;

// Consumes what it is told to and remembers the last character.
class eTarget : public eDialog
{
public:
  bool Command(char c) override
  {
    last = c;
    return c == 'u';
  }
  char last = 0;
};

TEST(Desktop, OwnsTheFrameAndPublishesTheFont)
{
  eDesktop desktop;
  EXPECT_EQ(320, desktop.frame.width);
  EXPECT_EQ(240, desktop.frame.height);
  EXPECT_TRUE(BlockIs(desktop.frame, 0, 0, 320, 240, eRGBA()));
  EXPECT_NE(nullptr, eDialog::font);
  EXPECT_EQ(nullptr, desktop.current);
}

TEST(Desktop, WithoutCurrentDialogNoCommandIsConsumed)
{
  eDesktop desktop;
  for(char c : std::string("udlrabfng"))
    EXPECT_FALSE(desktop.Command(c)) << c;
}

TEST(Desktop, RoutesCommandsToTheCurrentDialog)
{
  eDesktop desktop;
  eTarget* target = new eTarget;
  desktop.Insert(target);
  desktop.current = target;
  EXPECT_TRUE(desktop.Command('u'));
  EXPECT_FALSE(desktop.Command('a'));
  // The character arrives even though it is refused. It is read before Destroy deletes the target.
  EXPECT_EQ('a', target->last);
  desktop.Destroy();
}

TEST(Desktop, RepaintsTheWholeFrameOnlyWhenSomethingIsInvalid)
{
  eDesktop desktop;
  eDialog* status = new eDialog;
  status->topLeft = ePoint2(240, 0);
  status->bottomRight = ePoint2(320, 16);
  desktop.Insert(status);
  // This marker lies outside the status rectangle, so it vanishes only if the whole frame is
  // cleared.
  desktop.frame.At(0, 100) = eRGBA(9, 9, 9, 9);

  EXPECT_TRUE(desktop.Update());
  EXPECT_EQ(eRGBA(), desktop.frame.At(0, 100)); // cleared before painting
  EXPECT_TRUE(desktop.Valid());

  desktop.frame.At(0, 100) = eRGBA(9, 9, 9, 9);
  EXPECT_FALSE(desktop.Update());
  EXPECT_EQ(eRGBA(9, 9, 9, 9), desktop.frame.At(0, 100)); // untouched

  status->Text("check");
  EXPECT_TRUE(desktop.Update());
  desktop.Destroy();
}

TEST(Desktop, CaptionIsDrawnInWhiteAtTheTopLeftCorner)
{
  eDesktop desktop;
  eDialog::font->sheet.Clear();
  FillBlock(desktop.frame, 0, 0, 320, 240, eRGBA());
  FillBlock(eDialog::font->sheet, 0, 0, 8, 16, uint8_t(255)); // "A"
  eDialog* status = new eDialog;
  status->topLeft = ePoint2(240, 224);
  status->bottomRight = ePoint2(320, 240);
  status->Text("bA");
  desktop.Insert(status);
  desktop.Update();
  // The glyph of "b" is blank here but still advances by 8 pixels, which puts "A" at 240 + 8 =
  // 248.
  EXPECT_TRUE(BlockIs(desktop.frame, 240, 224, 8, 16, eRGBA()));
  EXPECT_TRUE(BlockIs(desktop.frame, 248, 224, 8, 16, eRGBA(255, 255, 255, 0)));
  desktop.Destroy();
}

} // namespace
