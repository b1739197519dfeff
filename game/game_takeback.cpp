/*
 * Takes a move back by resetting the game to its start position, in the shell and the engine, and
 * replaying the moves that remain.
 */
#include <vector>

#include "game/engine_text.h"
#include "game/game_views.h"
#include "game/play_mode.h"
#include "game/shell.h"
#include "ui/board.h"

bool TakeBack(ePlayMode& play)
{
  eChessGame before;
  if(!play.turn.PlayerMoves() || !play.shell.game.TakenBack(before))
    return false;
  xUi::eBoard& board = *play.shell.views.board;
  if(!board.cursor[0]) // hidden at the end of a game
    board.Cursor(!play.turn.savedCursor.empty() ? play.turn.savedCursor.c_str() : StartCursor(before.PlayerBlack()));
  // Set apart so that PositionCommand describes the bare start and the replay begins there.
  const std::vector<eMove> kept = before.moves;
  before.moves.clear();
  play.shell.game = before;
  AskEngine(play.shell.game.PositionCommand());
  if(kept.empty() || !play.Play(kept))
  {
    play.UpdateBoardPosition();
    play.shell.ShowGame();
    play.Unpick();
  }
  play.NextTurn();
  return true;
}
