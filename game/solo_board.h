#ifndef VARNOK_GAME_SOLO_BOARD_H
#define VARNOK_GAME_SOLO_BOARD_H

#include <functional>
#include <string>

#include "game/move.h"
#include "game/move_pick.h"

class eMode;
class eShell;
struct eViews;

// What the modes share where the player moves on the board apart from the game (a puzzle, a
// drill): the game's board given back as it was, the keys that leave, the move chosen.

// The board's orientation and cursor in the game, kept while such a mode turns it.
struct eSavedBoard
{
  bool flipped = false;
  std::string cursor;

  void Save(const xUi::eBoard& board);
  // The board turned as it was; the mode below puts the game back on it.
  void Restore(eViews& views) const;
};

// B drops the picked piece or leaves, the menu key leaves; true when the key was one of them.
bool LeavingKey(eShell& shell, eMode& mode, eMovePick& pick, char c);

// The cell under the board's cursor chosen for the side to move: a piece picked, or the
// move made handed to `play`, a promotion's once its piece is chosen.
void ChooseCursorCell(eShell& shell, eMovePick& pick, bool blackToMove, const std::function<void(const eMove&)>& play);

#endif
