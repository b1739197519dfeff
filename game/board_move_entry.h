#ifndef VARNOK_GAME_BOARD_MOVE_ENTRY_H
#define VARNOK_GAME_BOARD_MOVE_ENTRY_H

#include <functional>

#include "game/move.h"

class eShell;
class eMovePick;

// A move entered on the board for a position that is not the game in progress (a puzzle, a
// mistake tried again): the cursor's cell picks a piece of the side to move or makes the move
// from the picked one, which goes to `made`, a promotion's piece asked first. An empty cell
// or a cancelled promotion leaves nothing picked.
void EnterMoveAtCursor(eShell& shell, eMovePick& pick, bool blackToMove, const std::function<void(const eMove&)>& made);

#endif
