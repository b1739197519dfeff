/*
 * Turns picked cells into moves, has the engine judge them and keeps the game's state in step.
 * ApplyCell gathers two cells in playerMove and passes them to Move as text such as e2e4, unless a
 * promotion piece must be chosen first. Move extends moveList only once the engine has not called
 * the text illegal, then works out the result and refreshes the board. New clears that state
 * before the engine and the board start over; a null move hands the turn to the engine.
 */
#include <cstring>

#include "game/engine_text.h"
#include "game/game.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/piece_colour.h"

int eGame::ApplyCell(const char* cell)
{
  if(!cell || Finished())
  {
    playerMove[0] = '\0';
    boardView->Selected("");
    Pick(nullptr);
    if(Finished())
      boardView->Cursor("");
    return ApplyCleared;
  }
  if(std::strlen(cell) != 2)
    return ApplyNothing;
  const bool blackToMove = plyCount % 2 == 1;
  const size_t chosen = std::strlen(playerMove);
  if(chosen == 0)
  {
    // Not a piece of the other side; an empty cell is picked and then let go.
    if(xUi::PieceColour(boardView->Piece(cell)) == (blackToMove ? xUi::PieceWhite : xUi::PieceBlack))
      return ApplyNothing;
    std::strcpy(playerMove, cell);
    boardView->Selected(cell);
    Pick(cell);
    return ApplyFirstCell;
  }
  // Four characters stay here after ApplyPromotion; further cells are ignored until playerMove is
  // cleared.
  if(chosen != 2)
    return ApplyNothing;
  // No move lands on a piece of one's own: choosing another one picks it instead.
  if(std::strcmp(cell, playerMove) != 0 &&
     xUi::PieceColour(boardView->Piece(cell)) == (blackToMove ? xUi::PieceBlack : xUi::PieceWhite))
  {
    std::strcpy(playerMove, cell);
    boardView->Selected(cell);
    Pick(cell);
    return ApplyFirstCell;
  }
  std::strcat(playerMove, cell);
  // The piece selector opens only where the engine lists a promotion.
  if(PromotionAmong(pickedMoves, playerMove))
    return ApplyPromotion;
  // Copied because Move, when the engine refuses, clears playerMove through ApplyCell(nullptr),
  // and Refuse still needs the text.
  const std::string move = playerMove;
  if(Move(playerMove))
    return ApplyMoved;
  Refuse(move);
  return ApplyNothing;
}

bool eGame::Move(const char* move)
{
  if(Finished())
    return false;
  if(!move)
  {
    std::strcpy(savedCursor, boardView->cursor);
    boardView->Cursor("");
    MoveState(EngineThinking);
    return false;
  }
  const std::string played = move;
  const signed char moving = boardView->Piece(played.substr(0, 2).c_str());
  const signed char taken = played.size() >= 4 ? boardView->Piece(played.substr(2, 2).c_str()) : -1;
  const std::string reply = AskEngine("position moves " + played);
  if(reply.find("illegal") != std::string::npos)
  {
    ApplyCell(nullptr);
    return false;
  }
  if(!moveList.empty())
    moveList += ' ';
  moveList += played;
  // Moves are parted by single spaces: "e2e4 e7e5 g1f3" has two, so three plies, and an odd count
  // means Black is to move.
  plyCount = 1;
  for(char c : moveList)
    plyCount += c == ' ';
  // The reply's "draw" is the search's first-repetition rule; the game ends by the players' rules.
  const std::string ending = AskEngine("outcome");
  gameResult = ResultOfMove(reply, ending);
  outcome = OutcomeWords(ending);
  drawReason = DrawReasonOfReply(ending);
  if(!restoring)
    soundCues.push_back(CueOfMove(moving, taken, played, gameResult == ResultCheck, Finished()));
  if(Finished() && !restoring)
    RecordGame();
  UpdateBoardPosition();
  ShowGame();
  ApplyCell(nullptr);
  return true;
}

void eGame::New(bool black)
{
  playerMove[0] = '\0';
  engineMove[0] = '\0';
  plyCount = 0;
  moveList.clear();
  gameResult = ResultNone;
  drawReason.clear();
  outcome.clear();
  unrated = false;
  savedCursor[0] = '\0';
  ApplyCell(nullptr);
  // Placed before the Move(nullptr) below, which saves this cursor in savedCursor and hides it
  // while the engine thinks.
  boardView->Cursor(black ? "d6" : "e3");
  boardView->flipped = black;
  boardView->blinkTime = Clock();
  boardView->valid = false;
  AskEngine("ucinewgame");
  skipUpdate = true;
  moveState = PlayerTurn;
  UpdateBoardPosition();
  ShowGame();
  if(black)
    Move(nullptr);
}
