#ifndef VARNOK_GAME_SETTINGS_BOARD_H
#define VARNOK_GAME_SETTINGS_BOARD_H

#include <string>

namespace xUi
{
class eBoard;
}

// The board's colour sets: each a cell sheet drawn by tools/make_art.py, the first the board
// the game always had.
struct eBoardColourSet
{
  const char* name;    // as the settings' text and screen name it
  const char* picture; // its cell sheet, from the resource folder
};
extern const eBoardColourSet BoardColourSets[];
extern const int BoardColourSetCount;

// Draws the board's cells from the set's sheet; empty, or why the sheet could not be read (the
// cells are left as they were).
std::string UseBoardColours(xUi::eBoard& board, int set);

#endif
