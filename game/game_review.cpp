#include <algorithm>
#include <cstdio>
#include <string>

#include "game/engine_text.h"
#include "game/game.h"
#include "game/review.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/side_panel.h"

namespace
{

// The analysis runs in small searches between frames, the table kept between them, so that
// a key is answered within a frame even on the handheld; each position gets the same budget,
// counted in the nodes the searches report (they stop at their first check past the limit).
const int SliceNodes = 2000;
const long long NodesPerPosition = 40000;
// Searching stops for the frame once this many milliseconds have gone.
const int SliceTime = 25;

std::string PositionCommand(const std::vector<std::string>& moves, size_t plies)
{
  std::string command = "position startpos";
  for(size_t i = 0; i < plies; ++i)
    command += (i ? " " : " moves ") + moves[i];
  return command;
}

// A score for the side to move in position k, from White's side.
int WhiteScore(const eReview& review, size_t k)
{
  return k % 2 == 0 ? review.scores[k] : -review.scores[k];
}

} // namespace

bool eGame::CanReview() const
{
  return !review && !moveList.empty() && (moveState == PlayerTurn || Finished());
}

void eGame::StartReview()
{
  if(!CanReview())
    return;
  ApplyCell(nullptr);
  ReviewMoves(moveList, boardView->flipped, false);
}

void eGame::ReviewMoves(const std::string& moves, bool playerBlack, bool pastGame)
{
  review = new eReview;
  review->playerBlack = playerBlack;
  review->pastGame = pastGame;
  review->moves = WordsOfReply(moves);
  review->san = WordsOfReply(AskEngine("san startpos " + moves));
  review->ply = review->moves.size();
  review->scores.assign(review->moves.size() + 1, 0);
  review->best.assign(review->moves.size() + 1, "");
  std::snprintf(reviewCursor, sizeof reviewCursor, "%s", boardView->cursor);
  boardView->Cursor("");
  ShowReviewPly();
}

void eGame::LeaveReview()
{
  // The engine holds the game in progress again, as it stood.
  AskEngine(moveList.empty() ? "position startpos" : "position startpos moves " + moveList);
  delete review;
  review = nullptr;
  boardView->Cursor(Finished() ? "" : reviewCursor);
  sidePanel->Current(-1);
  sidePanel->Progress(-1);
  UpdateBoardPosition();
  ShowGame();
}

bool eGame::ReviewCommand(char c)
{
  const size_t last = review->moves.size();
  switch(c)
  {
  case 'l':
    review->ply -= review->ply > 0;
    break;
  case 'r':
    review->ply += review->ply < last;
    break;
  case 'u':
    review->ply = 0;
    break;
  case 'd':
    review->ply = last;
    break;
  case 'a':
    Tell(ReviewSummary());
    return true;
  case 'n':
    RecordReviewedGame();
    return true;
  case 'b':
  case 'f':
    LeaveReview();
    return true;
  default:
    return false;
  }
  ShowReviewPly();
  return true;
}

void eGame::UpdateReview()
{
  if(review->Complete())
    return;
  const int start = Clock();
  do
    AnalyseSlice();
  while(!review->Complete() && Clock() - start < SliceTime);
  ShowReviewPanel();
}

void eGame::AnalyseSlice()
{
  const size_t k = review->analysed;
  AskEngine(PositionCommand(review->moves, k));
  // A game over by the rules scores as the rules say, whatever a search would make of going on.
  const std::string ending = k == review->moves.size() ? OutcomeWords(AskEngine("outcome")) : "";
  if(!ending.empty())
  {
    review->scores[k] = ending == "checkmate" ? -MateScore : 0;
    ++review->analysed;
    return;
  }
  const std::string reply = AskEngine("go nodes " + std::to_string(SliceNodes));
  int score = 0;
  std::string move;
  const bool searched = ScoreOfReply(reply, score) && BestMoveOfReply(reply, move);
  if(searched)
  {
    review->scores[k] = score;
    review->best[k] = move;
  }
  review->nodesSpent += std::max(NodesOfReply(reply), (long long)SliceNodes);
  if(!searched || review->nodesSpent >= NodesPerPosition)
  {
    ++review->analysed;
    review->nodesSpent = 0;
  }
}

void eGame::ShowReviewPly()
{
  const size_t k = review->ply;
  const std::string reply = AskEngine(PositionCommand(review->moves, k));
  UpdateBoardPosition();
  boardView->Mark(xUi::eBoard::MarkLastMove, k > 0 ? review->moves[k - 1].c_str() : "");
  MarkCheck(reply.find("check") != std::string::npos || reply.find("mate") != std::string::npos, k % 2 == 1);
  ShowReviewPanel();
}

void eGame::ShowReviewPanel()
{
  const size_t k = review->ply;
  std::vector<std::string> lines = review->san;
  for(size_t i = 1; i < review->analysed && i <= lines.size(); ++i)
    lines[i - 1] += Glyph(review->Judgement(i));
  sidePanel->Moves(lines);
  sidePanel->Current(int(k) - 1);
  sidePanel->Progress(review->Complete() ? -1 : int(100 * review->analysed / review->scores.size()));
  sidePanel->Footer("");
  sidePanel->Text(std::string("eval\n") + (k < review->analysed ? EvaluationText(WhiteScore(*review, k)) : "..."));
  statusTop->Text("review");
  statusBottom->Text(std::to_string(k) + "/" + std::to_string(review->moves.size()));
  // A move that gave something away shows what the engine would have played instead.
  const bool better = review->Judged(k) && review->Judgement(k) >= JudgedInaccuracy;
  const std::string best = better ? review->best[k - 1] : "";
  boardView->Mark(xUi::eBoard::MarkHintFrom, best.substr(0, 2).c_str());
  boardView->Mark(xUi::eBoard::MarkHintTo, best.size() >= 4 ? best.substr(2, 2).c_str() : "");
}

std::string eGame::ReviewSummary() const
{
  if(!review->Complete())
    return "The engine is still going over the game: " +
           std::to_string(100 * review->analysed / review->scores.size()) + "% done.";
  static const char* const Names[] = { "best", "good", "inaccuracies", "mistakes", "blunders" };
  std::string text;
  for(int side = 0; side < 2; ++side)
  {
    int counts[JudgementCount] = {};
    double accuracy = 0;
    int moves = 0;
    for(size_t k = 1 + side; k <= review->moves.size(); k += 2, ++moves)
    {
      ++counts[review->Judgement(k)];
      accuracy += MoveAccuracy(review->Lost(k));
    }
    const bool player = (side == 1) == review->playerBlack;
    const char* const who = review->pastGame ? "" : player ? " (you)" : " (Quillfern)";
    text += std::string(side ? "Black" : "White") + who + ": accuracy " +
            std::to_string(moves ? int(accuracy / moves + 0.5) : 100) + "%\n";
    for(int j = 0; j < JudgementCount; ++j)
      text += std::string(" ") + Names[j] + " " + std::to_string(counts[j]) + (j + 1 < JudgementCount ? "," : "\n");
  }
  return text;
}

void eGame::RecordReviewedGame()
{
  if(review->pastGame)
  {
    Tell("This game is in the record already.");
    return;
  }
  if(!review->Complete())
  {
    Tell(ReviewSummary());
    return;
  }
  // Each move with its glyph and the evaluation after it, as other PGN programs show them.
  std::string movetext;
  for(size_t k = 1; k <= review->moves.size(); ++k)
  {
    if(k % 2 == 1)
      movetext += (k > 1 ? " " : "") + std::to_string(k / 2 + 1) + ".";
    movetext += " " + review->san[k - 1] + Glyph(review->Judgement(k)) + " {[%eval " +
                PgnEvaluation(WhiteScore(*review, k)) + "]}";
  }
  if(AddToRecord(PgnRecord(movetext, Finished() ? outcome : "")).empty())
    Tell("The game is added to the record of games with the engine's judgement.");
}
