#include "game/settings_board.h"

#include <algorithm>
#include <vector>

#include "ui/board.h"
#include "ui/png_reader.h"

const eBoardColourSet BoardColourSets[] = {
  { "wood", "res/chess_board.png" },
  { "marble", "res/chess_board_marble.png" },
  { "moss", "res/chess_board_moss.png" },
};
const int BoardColourSetCount = int(sizeof BoardColourSets / sizeof BoardColourSets[0]);

std::string UseBoardColours(xUi::eBoard& board, int set)
{
  eBuffer<eRGBA>& cells = board.cellSheet;
  // Read apart first: a sheet that fails half way must not leave the board half redrawn.
  std::vector<eRGBA> sheet(size_t(cells.width) * size_t(cells.height));
  std::string fault;
  if(xUi::ReadPNG(BoardColourSets[set].picture, sheet.data(), cells.width, cells.height, 4, &fault))
    std::copy(sheet.begin(), sheet.end(), cells.data);
  return fault;
}
