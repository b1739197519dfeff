#ifndef VARNOK_GAME_MOVE_PICK_H
#define VARNOK_GAME_MOVE_PICK_H

#include <string>
#include <vector>

#include "game/move.h"

namespace xUi
{
class eBoard;
}

// The player's move as it is chosen on the board: the picked piece with the engine's legal
// moves for it marked, then a target; a move the engine refuses is flashed for a moment.
class eMovePick
{
public:
  // What a chosen cell did.
  enum eChoice { Nothing = 0, FirstCell, Moved, Promotion };

  // Chooses the cell for the side to move: picks a piece of its own, or makes the move
  // from the picked one to it, in `move`.
  eChoice Choose(xUi::eBoard& board, const std::string& cell, bool blackToMove, eMove& move);
  // Nothing stays picked.
  void Clear(xUi::eBoard& board);
  bool Picked() const { return !cell.empty(); }
  // Flashes a refused move on its cells.
  void Refuse(xUi::eBoard& board, const eMove& move);
  // Ends the refusal once it has been shown long enough; true when it ended now.
  bool EndRefusal(xUi::eBoard& board);
  bool Refusing() const { return refusing; }

  // The picked piece's cell; empty for none.
  std::string cell;
  int refusedStamp = 0; // Clock time of the last refusal

private:
  void PickCell(xUi::eBoard& board, const std::string& cell);

  std::vector<std::string> moves; // the engine's legal moves of the picked piece
  bool refusing = false;
};

#endif
