#include <string>

#include "game/difficulty.h"
#include "game/engine_text.h"
#include "game/game.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/side_panel.h"

namespace
{
// How long a refused move stays flashed.
const int RefusalTime = 700;
// Indices of the kings in the board view's piece letters "KQRNBPkqrnbp".
const signed char WhiteKing = 0, BlackKing = 6;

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

} // namespace

void eGame::Pick(const char* cell)
{
  pickedMoves.clear();
  if(cell)
    pickedMoves = WordsOfReply(AskEngine(std::string("legalmoves ") + cell));
  boardView->Mark(xUi::eBoard::MarkPicked, cell ? cell : "");
  boardView->Mark(xUi::eBoard::MarkTarget, TargetsOfMoves(pickedMoves).c_str());
}

void eGame::Refuse(const std::string& move)
{
  soundCues.push_back(SoundRefused);
  boardView->Mark(xUi::eBoard::MarkRefused, move.c_str());
  refusing = true;
  refusedStamp = Clock();
  UpdateBoardPosition();
}

void eGame::ShowGame()
{
  UpdateOpening();
  const size_t lastWord = moveList.rfind(' ');
  const std::string lastMove = lastWord == std::string::npos ? moveList : moveList.substr(lastWord + 1);
  boardView->Mark(xUi::eBoard::MarkLastMove, lastMove.c_str());
  boardView->Mark(xUi::eBoard::MarkHintFrom, "");
  boardView->Mark(xUi::eBoard::MarkHintTo, "");
  MarkCheck(gameResult == ResultCheck || gameResult == ResultMate, plyCount % 2 == 1);
  const std::string reply = AskEngine("san startpos " + moveList);
  if(reply.find("illegal") == std::string::npos)
    sidePanel->Moves(WordsOfReply(reply));
}

void eGame::MarkCheck(bool inCheck, bool blackToMove)
{
  boardView->Mark(xUi::eBoard::MarkCheck, inCheck ? KingCell(*boardView, blackToMove).c_str() : "");
}

void eGame::UpdateFeedback()
{
  sidePanel->Text(std::string("you: ") + (boardView->flipped ? "black" : "white") + "\n" +
                  difficulty_names[difficulty]);
  // While the game goes on, its opening's family ("B90 Sicilian Defense"; the variation is for
  // the record), and "unrated" below it after a takeback or a hint; at its end a draw by a rule
  // names the rule above the offer of a new game.
  const std::string family =
    opening ? opening->eco + " " + opening->name.substr(0, opening->name.find_first_of(":,")) : "";
  const std::string during = unrated ? family + (family.empty() ? "" : "\n") + "unrated" : family;
  sidePanel->Footer(!Finished() ? during : drawReason.empty() ? "new game?" : drawReason + "\nnew game?");
  if(refusing && Clock() - refusedStamp >= RefusalTime)
  {
    refusing = false;
    boardView->Mark(xUi::eBoard::MarkRefused, "");
    UpdateBoardPosition();
  }
}

bool eGame::InProgress() const
{
  return !moveList.empty() && !Finished();
}
