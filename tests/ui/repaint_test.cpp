/*
 * Holds partial repaints to the result of a full one. The fixture puts a board, a status line and
 * a side panel on a desktop and paints them once; a test then changes something, calls Refresh to
 * bring desktop.frame up to date, and compares that frame with the same desktop painted into a
 * separate buffer. The rectangles in desktop.repainted show how much a Refresh touched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/piece_selector.h"
#include "ui/side_panel.h"

namespace
{

using xUi::eBoard;
using xUi::eDesktop;
using xUi::eDialog;

// The game's screen: the board, the two status lines and the side panel.
class Repaint : public ::testing::Test
{
protected:
  void SetUp() override
  {
    board = new eBoard;
    board->Position("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");
    board->Cursor("e2");
    board->Mark(eBoard::MarkLastMove, "e2e4");
    desktop.Insert(board);
    desktop.current = board;
    status = new eDialog;
    status->topLeft = ePoint2(240, 0);
    status->bottomRight = ePoint2(320, 16);
    status->Text("White");
    desktop.Insert(status);
    panel = xUi::SidePanel();
    panel->Moves({ "e4" });
    desktop.Insert(panel);
    // This first Refresh uses up the pending painting, so what a test repaints afterwards comes
    // from its own change. If it fails, the test body is not run.
    ASSERT_TRUE(desktop.Refresh());
  }
  void TearDown() override { desktop.Destroy(); }

  // The frame as a repaint of everything paints the desktop as it is now.
  ::testing::AssertionResult FrameIsFullRepaint()
  {
    // Painting into a separate buffer leaves desktop.frame as the partial repaints made it, so
    // leftovers from one step would still show up in later ones.
    eBuffer<eRGBA> full(eDesktop::Width, eDesktop::Height);
    desktop.Paint(full);
    for(int y = 0; y < full.height; ++y)
      for(int x = 0; x < full.width; ++x)
        if(full.At(x, y) != desktop.frame.At(x, y))
          return ::testing::AssertionFailure() << "first difference at " << x << "," << y;
    return ::testing::AssertionSuccess();
  }

  eDesktop desktop;
  eBoard* board = nullptr;
  eDialog* status = nullptr;
  xUi::eSidePanel* panel = nullptr;
};

// Each change is repainted in part, and the frame then equals a repaint of everything:
// the steps run in order, each on the frame the ones before left.
TEST_F(Repaint, PartialRepaintsLeaveTheFrameAsAFullRepaintWould)
{
  // Declared outside the table because the steps capture them by reference: one step creates the
  // widget and later steps use it.
  xUi::eMenu* menu = nullptr;
  xUi::ePieceSelector* selector = nullptr;
  const struct
  {
    const char* change;
    std::function<void()> apply;
  } steps[] = {
    { "cursor blinks off", [&] { board->Blink(); } },
    { "cursor blinks on", [&] { board->Blink(); } },
    { "hint stroke across the cursor's cell",
      [&] {
        // The stroke from e1 to e3 passes over e2, so repainting the cursor's cell also has to
        // restore the part of the stroke inside it.
        board->Mark(eBoard::MarkHintFrom, "e1");
        board->Mark(eBoard::MarkHintTo, "e3");
        board->Cursor("e2");
      } },
    { "blink under the hint stroke", [&] { board->Blink(); } },
    { "board flipped",
      [&] {
        // The flag is set directly, so the step clears valid itself; steps that go through Text,
        // Moves or Cursor leave that to the call.
        board->flipped = true;
        board->valid = false;
      } },
    { "blink on the flipped board", [&] { board->Blink(); } },
    { "longer status", [&] { status->Text("White to move, thinking"); } },
    { "shorter status leaves no trace", [&] { status->Text("Black"); } },
    { "status moved", [&] {
        // The old place at the top and the new one at the bottom do not overlap, so the Refresh
        // has to clear the first as well as paint the second.
        status->topLeft = ePoint2(240, 224);
        status->bottomRight = ePoint2(320, 240);
        status->valid = false;
      } },
    { "side panel moves", [&] { panel->Moves({ "e4", "e5", "Nf3" }); } },
    { "menu over the board",
      [&] {
        menu = xUi::Menu({ { "New game", "n" }, { "A caption longer than the menu's box", "l" } });
        desktop.Insert(menu);
      } },
    { "cursor under the menu", [&] { board->Cursor("d6"); } },
    { "blink under the menu", [&] { board->Blink(); } },
    { "side panel under the long caption", [&] { panel->Moves({ "e4", "e5", "Nf3", "Nc6" }); } },
    { "menu highlight", [&] { menu->Command('d'); } },
    { "menu closed",
      [&] {
        // The menu leaves the desktop before it is destroyed and deleted, so the following Refresh
        // does not reach a dead widget.
        desktop.Remove(menu);
        menu->Destroy();
        delete menu;
      } },
    { "promotion choice", [&] { desktop.Insert(selector = xUi::PieceSelector(false, board)); } },
    { "blink under the promotion choice", [&] { board->Blink(); } },
    { "promotion choice moves", [&] { selector->Command('r'); } },
    { "blink of the moved choice", [&] { board->Blink(); } },
  };
  for(const auto& step : steps)
  {
    step.apply();
    // Each step must give Refresh something to paint; a false here means the change went
    // unnoticed.
    EXPECT_TRUE(desktop.Refresh()) << step.change;
    EXPECT_TRUE(FrameIsFullRepaint()) << step.change;
  }
}

TEST_F(Repaint, ABlinkRepaintsTheCursorsCellAlone)
{
  board->Blink();
  EXPECT_TRUE(desktop.Refresh());
  EXPECT_EQ(std::vector<eRect>{ board->CellRect("e2") }, desktop.repainted);
  // Worked out by hand for 26-pixel cells behind a 16-pixel border: e is the fifth file and 2 the
  // seventh row from the top, giving x 120 to 146 and y 172 to 198.
  EXPECT_EQ(eRect(ePoint2(16 + 4 * 26, 16 + 6 * 26), ePoint2(16 + 5 * 26, 16 + 7 * 26)), board->CellRect("e2"));
  EXPECT_FALSE(desktop.Refresh()); // nothing left to repaint
}

TEST_F(Repaint, AnInvalidDesktopRepaintsTheWholeFrame)
{
  // Clearing the flag on the desktop itself yields one rectangle for the whole frame, not one for
  // each widget.
  desktop.valid = false;
  EXPECT_TRUE(desktop.Refresh());
  EXPECT_EQ(std::vector<eRect>{ eRect(ePoint2(0, 0), ePoint2(320, 240)) }, desktop.repainted);
}

} // namespace
