/*
 * Checks the board's colour sets by the pixels of the cell sheet in use. A set must load without a
 * fault, differ from the sets before it and keep its number through the settings' text.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/settings.h"
#include "game/settings_board.h"
#include "tests/io/scratch_folder.h"
#include "ui/board.h"
#include "ui/png_reader.h"

namespace
{

// A copy, not a reference: the board's sheet is replaced by the next set, and the tests compare
// the pixels from before and after.
std::vector<eRGBA> Cells(const xUi::eBoard& board)
{
  const eBuffer<eRGBA>& sheet = board.cellSheet;
  return std::vector<eRGBA>(sheet.data, sheet.data + sheet.width * sheet.height);
}

TEST(BoardColours, EverySetIsItsOwnSheet)
{
  xUi::eBoard board;
  ASSERT_EQ(board.fault, "");
  const std::vector<eRGBA> first = Cells(board);
  std::vector<std::vector<eRGBA>> seen;
  for(int set = 0; set < BoardColourSetCount; ++set)
  {
    EXPECT_EQ(UseBoardColours(board, set), "") << BoardColourSets[set].name;
    const std::vector<eRGBA> cells = Cells(board);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), cells), 0) << BoardColourSets[set].name;
    seen.push_back(cells);
    // The setting names it as the table does.
    eSettings settings;
    settings.boardColours = set;
    EXPECT_EQ(ParseSettings(SettingsText(settings)).boardColours, set);
  }
  EXPECT_TRUE(seen.front() == first) << "the first set is the board the game always had";
}

class BoardColoursInFolder : public ScratchFolder
{
};

TEST_F(BoardColoursInFolder, DamagedSheetLeavesTheCells)
{
  ASSERT_EQ(chdir(root.c_str()), 0);
  xUi::eBoard board;
  // Set 1 is loaded while the working folder has the real pictures. The paths are relative, so
  // after the change of folder the same call finds the damaged file, and the cells of set 1 must
  // survive it.
  ASSERT_EQ(UseBoardColours(board, 1), "");
  const std::vector<eRGBA> before = Cells(board);
  // A folder of pictures where the moss sheet is damaged.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  ASSERT_EQ(mkdir("res", 0755), 0);
  Write("res/chess_board_moss.png", std::string(100, 'x'));
  EXPECT_EQ(UseBoardColours(board, 2), "res/chess_board_moss.png: not a PNG picture");
  EXPECT_TRUE(Cells(board) == before);
}

} // namespace
