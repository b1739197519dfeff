/*
 * Builds the widgets that show a game, hands them to the desktop and sets them from the game and
 * the engine's replies. Create must succeed before the board is shown, marked or turned, as those
 * methods use it unchecked. ShowOn passes ownership to the desktop, after which Dispose deletes
 * nothing.
 */
#include "game/game_views.h"

#include "game/chess_game.h"
#include "game/engine_text.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/side_panel.h"

namespace
{
// Indices of the kings in the board view's piece letters "KQRNBPkqrnbp".
const signed char WhiteKing = 0, BlackKing = 6;

// Tries all 64 cells; the empty text for a king that is not there reaches Mark as no cell.
std::string KingCell(const xUi::eBoard& board, bool black)
{
  for(char file = 'a'; file <= 'h'; ++file)
    for(char rank = '1'; rank <= '8'; ++rank)
    {
      const char cell[3] = { file, rank, '\0' };
      if(board.Piece(cell) == (black ? BlackKing : WhiteKing))
        return cell;
    }
  return "";
}

xUi::eDialog* StatusLine(int top)
{
  xUi::eDialog* line = new xUi::eDialog;
  line->Create();
  line->topLeft = ePoint2(240, top);
  line->bottomRight = ePoint2(320, top + 16);
  return line;
}

} // namespace

const char* StartCursor(bool black)
{
  return black ? "d6" : "e3";
}

std::string eViews::Create()
{
  board = new xUi::eBoard;
  board->Create();
  // On a fault the board is deleted here and the other views are still null, so a later Dispose is
  // harmless.
  if(!board->fault.empty())
  {
    const std::string fault = board->fault;
    delete board;
    board = nullptr;
    return fault;
  }
  statusTop = StatusLine(0);
  statusBottom = StatusLine(224);
  sidePanel = xUi::SidePanel();
  return "";
}

void eViews::ShowOn(xUi::eDesktop& desktop)
{
  desktop.Insert(board);
  desktop.current = board;
  desktop.Insert(statusTop);
  desktop.Insert(statusBottom);
  desktop.Insert(sidePanel);
  shown = true;
}

void eViews::Dispose()
{
  if(shown)
    return;
  delete board;
  delete statusTop;
  delete statusBottom;
  delete sidePanel;
  board = nullptr;
  statusTop = statusBottom = nullptr;
  sidePanel = nullptr;
}

void eViews::ShowEnginePosition()
{
  std::string placement;
  // A reply that gives no placement leaves the board as it was.
  if(PlacementOfDiagram(AskEngine("d"), placement))
    board->Position(placement.c_str());
}

void eViews::ShowGame(const eChessGame& game)
{
  board->Mark(xUi::eBoard::MarkLastMove, game.LastMove().Text().c_str());
  MarkHint("");
  // The king is looked up among the pieces on the board, so the board must hold this position by
  // now.
  MarkCheck(game.result == ResultCheck || game.result == ResultMate, game.BlackToMove());
  const std::string reply = AskEngine("san " + game.start + " " + game.MoveText());
  // An illegal reply leaves the earlier move list up.
  if(reply.find("illegal") == std::string::npos)
    sidePanel->Moves(WordsOfReply(reply), PlyOfStart(game.start));
}

void eViews::MarkCheck(bool inCheck, bool blackToMove)
{
  board->Mark(xUi::eBoard::MarkCheck, inCheck ? KingCell(*board, blackToMove).c_str() : "");
}

void eViews::MarkHint(const std::string& move)
{
  board->Mark(xUi::eBoard::MarkHintFrom, move.substr(0, 2).c_str());
  // "e7e8q" marks e7 and e8 and ignores the q. The size test also keeps substr(2, 2) from throwing
  // on an empty move.
  board->Mark(xUi::eBoard::MarkHintTo, move.size() >= 4 ? move.substr(2, 2).c_str() : "");
}

void eViews::ShowSide(bool black)
{
  board->Cursor(StartCursor(black));
  board->flipped = black; // the player's side at the bottom, by default
  board->blinkTime = Clock();
  board->valid = false;
}

void eViews::TurnBoard()
{
  board->flipped = !board->flipped;
  board->valid = false;
}

void eViews::Face(bool black)
{
  if(board->flipped != black)
    TurnBoard();
}
