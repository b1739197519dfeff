/*
 * Checks the side panel by its rectangle, by the move lines it chooses to show and by the pixels
 * it paints. Most tests set the state through Moves, Footer or Current and read it back with
 * VisibleMoveLines or the valid flag, with no painting involved. Only the last one paints, using a
 * made-up font that it shares through the static eDialog::font and has to take back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/font.h"
#include "ui/side_panel.h"

namespace
{

using xUi::eSidePanel;

// The ten moves repeat, so longer lists are not legal games: the eleventh ply is "e4" again, shown
// as move 6.
std::vector<std::string> Plies(int count)
{
  static const char* const Moves[] = { "e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6", "O-O", "Be7" };
  std::vector<std::string> plies;
  for(int i = 0; i < count; ++i)
    plies.push_back(Moves[i % 10]);
  return plies;
}

TEST(SidePanel, CoversTheStripBetweenTheStatusLines)
{
  eSidePanel* panel = xUi::SidePanel();
  EXPECT_EQ(ePoint2(240, 16), panel->topLeft);
  // The strip is 80 pixels wide, which is ten characters of 8 pixels, and leaves 16 rows free
  // above and below.
  EXPECT_EQ(ePoint2(320, 224), panel->bottomRight);
  panel->Destroy();
  delete panel;
}

TEST(SidePanel, ShowsTheLatestPliesNumberedByMove)
{
  const struct
  {
    int plies;
    const char* footer;
    std::vector<std::string> lines;
  } cases[] = {
    { 0, "", {} },
    { 1, "", { " 1 e4" } },
    { 3, "", { " 1 e4", "   e5", " 2 Nf3" } },
    // Ten lines fit; the eleventh ply scrolls the first away.
    { 11, "", { "   e5", " 2 Nf3", "   Nc6", " 3 Bb5", "   a6", " 4 Ba4", "   Nf6", " 5 O-O", "   Be7", " 6 e4" } },
    // A footer takes the last line.
    { 11, "new game?", { " 2 Nf3", "   Nc6", " 3 Bb5", "   a6", " 4 Ba4", "   Nf6", " 5 O-O", "   Be7", " 6 e4" } },
    { 20, "", { " 6 e4", "   e5", " 7 Nf3", "   Nc6", " 8 Bb5", "   a6", " 9 Ba4", "   Nf6", "10 O-O", "   Be7" } },
  };
  for(const auto& c : cases)
  {
    // A fresh panel for each case keeps scrolling and footers from carrying over.
    eSidePanel panel;
    panel.Create();
    panel.Moves(Plies(c.plies));
    panel.Footer(c.footer);
    EXPECT_EQ(c.lines, panel.VisibleMoveLines()) << c.plies << " plies, footer " << c.footer;
  }
}

// The second argument to Moves is the number of plies before the first one listed. 23 is odd, so
// Black moves first, in move 23 / 2 + 1 = 12, and the line has no number; 58 is even, so White
// moves first, in move 30.
TEST(SidePanel, AGameSetUpFromAPositionIsNumberedFromIt)
{
  eSidePanel panel;
  panel.Create();
  // Black to move at move 12, then White at move 30.
  panel.Moves({ "Nc6", "Bb5", "a6" }, 23);
  EXPECT_EQ(panel.VisibleMoveLines(), std::vector<std::string>({ "   Nc6", "13 Bb5", "   a6" }));
  // The same plies from another starting point have to invalidate the panel too, since their
  // numbers change.
  panel.valid = true;
  panel.Moves({ "Nc6", "Bb5", "a6" }, 58);
  EXPECT_FALSE(panel.valid);
  EXPECT_EQ(panel.VisibleMoveLines(), std::vector<std::string>({ "30 Nc6", "   Bb5", "31 a6" }));
}

TEST(SidePanel, APlyTooLongForTheStripTakesTwoLinesAndFootersTakeTheirLines)
{
  eSidePanel panel;
  panel.Create();
  std::vector<std::string> plies = Plies(23);
  plies[22] = "exd8=Q+??"; // a judged capture promoting with check, move 12
  panel.Moves(plies);
  panel.Footer("threefold\nrepetition\nnew game?");
  const std::vector<std::string> expected = { "   Nf6", "10 O-O", "   Be7", "11 e4", "   e5", "12", "exd8=Q+??" };
  EXPECT_EQ(expected, panel.VisibleMoveLines()) << "the latest ply shows whole above the three footer lines";
  panel.Current(20);
  EXPECT_EQ(panel.FirstVisiblePly(), 17u) << "as far down as the list allows: its last seven lines";
}

TEST(SidePanel, ChangesInvalidateOnlyWhenTheyChangeSomething)
{
  eSidePanel panel;
  panel.Moves(Plies(2));
  panel.Footer("x");
  // Set by hand to stand for a finished paint, so that a later false can only come from the calls
  // that follow.
  panel.valid = true;
  panel.Moves(Plies(2));
  panel.Footer("x");
  EXPECT_TRUE(panel.valid);
  panel.Moves(Plies(3));
  EXPECT_FALSE(panel.valid);
  panel.valid = true;
  panel.Footer("");
  EXPECT_FALSE(panel.valid);
}

TEST(SidePanel, PaintsCaptionRuleMovesAndFooter)
{
  // Every glyph but the space fully inked: a drawn character is a solid 8x16 block of its colour.
  xUi::eFont font;
  // Order matters: the whole sheet is inked first, then the space's glyph is cut out of it.
  FillBlock(font.sheet, 0, 0, font.sheet.width, font.sheet.height, uint8_t(255));
  FillBlock(font.sheet, 80, 32, 8, 16, uint8_t(0));
  xUi::eDialog::font = &font;
  eSidePanel panel;
  panel.Create();
  panel.Text("you: white\nat easy");
  panel.Moves(Plies(2));
  panel.Footer("go");
  eBuffer<eRGBA> frame(320, 240);
  // The odd filling tells pixels the panel painted, even blank ones, from pixels it never touched.
  FillBlock(frame, 0, 0, 320, 240, eRGBA(9, 9, 9, 9));
  panel.Paint(frame);
  const eRGBA white(255, 255, 255, 0), amber(246, 200, 80, 0);
  EXPECT_TRUE(BlockIs(frame, 240, 16, 32, 16, white));               // "you:"
  EXPECT_TRUE(BlockIs(frame, 240 + 40, 16, 40, 16, white));          // "white"
  // Seven characters end at 56, so the last 24 pixels of the 80 stay blank.
  EXPECT_TRUE(BlockIs(frame, 240 + 56, 32, 24, 16, eRGBA()));        // "at easy" is 7 characters
  EXPECT_TRUE(BlockIs(frame, 240, 49, 80, 1, eRGBA(96, 96, 96, 255))); // the rule
  EXPECT_TRUE(BlockIs(frame, 240 + 8, 52, 8, 16, white));            // " 1 e4": the number,
  EXPECT_TRUE(BlockIs(frame, 240 + 24, 52, 16, 16, white));          // the move
  EXPECT_TRUE(BlockIs(frame, 240 + 24, 68, 16, 16, amber));          // the latest ply, "e5"
  EXPECT_TRUE(BlockIs(frame, 240, 68, 24, 16, eRGBA()));             // its indent
  EXPECT_TRUE(BlockIs(frame, 240, 208, 16, 16, amber));              // footer
  // Two move lines from 52 end at 84, and the footer starts at 208.
  EXPECT_TRUE(BlockIs(frame, 240, 84, 80, 124, eRGBA()));            // nothing else inside
  EXPECT_EQ(eRGBA(9, 9, 9, 9), frame.At(239, 100));                  // nothing outside
  // The font is a local, so the shared pointer must not outlive this test. The checks above are
  // all EXPECT, so a failed one does not skip this reset.
  xUi::eDialog::font = nullptr;
}

} // namespace
