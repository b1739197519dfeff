#ifndef VARNOK_GAME_GAME_VIEWS_H
#define VARNOK_GAME_GAME_VIEWS_H

#include <string>

namespace xUi
{
class eBoard;
class eDialog;
class eDesktop;
class eSidePanel;
}
struct eChessGame;

// What shows a game: the board, the two status lines and the side panel. They show the
// game and are set from it; nothing here is the game itself (the board's orientation, its
// cursor and marks are the view's own).
struct eViews
{
  xUi::eBoard* board = nullptr;
  xUi::eDialog* statusTop = nullptr;
  xUi::eDialog* statusBottom = nullptr;
  xUi::eSidePanel* sidePanel = nullptr;
  // Handed to the desktop, which then owns them.
  bool shown = false;

  // Builds them; empty, or why the board's pictures could not be read.
  std::string Create();
  void ShowOn(xUi::eDesktop& desktop);
  // Deletes them unless the desktop owns them.
  void Dispose();
  // The position the engine holds, on the board.
  void ShowEnginePosition();
  // The last move's tint, the check, the move list and no hint.
  void ShowGame(const eChessGame& game);
  // Tints the king of the side to move when it is in check, and no cell otherwise.
  void MarkCheck(bool inCheck, bool blackToMove);
  // The board from the player's side, the cursor where that side starts.
  void ShowSide(bool black);
  // The board from the other side, the cursor and the marks on the same cells.
  void TurnBoard();
  // The board from the side, turned when it is not.
  void Face(bool black);
  // Shows the move as a hint on its two cells; no move clears the hint.
  void MarkHint(const std::string& move);
};

// Where the cursor starts for each side: before the king's pawn.
const char* StartCursor(bool black);

#endif
