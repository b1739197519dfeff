#include <cstdio>
#include <string>
#include <utility>

#include "game/annotated_pgn.h"
#include "game/engine_text.h"
#include "game/game.h"
#include "game/review_rating.h"
#include "game/review.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/side_panel.h"

namespace
{

// The analysis runs in small searches between frames so that a key is answered within a
// frame even on the handheld; searching stops for the frame once this many milliseconds have gone.
const int SliceTime = 25;

// The panel's evaluation of position k: from the side that made the move on show (White's
// before any move), or how the game ended there.
std::string PanelEvaluation(const eReview& review, size_t k)
{
  if(!review.Analysed(k))
    return "eval\n...";
  const ePositionAnalysis& position = review.analysis.Position(k);
  if(!position.ending.empty())
    return position.ending + "\n" + review.record.result;
  const bool white = k % 2 == 1 || k == 0;
  const int score = k == 0 ? position.score : -position.score;
  return std::string(white ? "eval White\n" : "eval Black\n") + EvaluationText(score);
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
  review->record = PgnTags();
  review->record.ending = Finished() ? outcome : "";
}

void eGame::ReviewMoves(const std::string& moves, bool playerBlack, bool pastGame)
{
  review = new eReview(WordsOfReply(moves), WordsOfReply(AskEngine("san startpos " + moves)));
  review->playerBlack = playerBlack;
  review->pastGame = pastGame;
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
  sidePanel->Footer("");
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
  case 'g':
    ShowBetterLine();
    return true;
  case 'b':
  case 'f':
    LeaveReview();
    return true;
  default:
    return false;
  }
  ShowReviewPly();
  review->keyAnswered = true;
  return true;
}

void eGame::UpdateReview()
{
  // A key's answer goes on screen before the analysis takes the next frame's time.
  if(review->Complete() || std::exchange(review->keyAnswered, false))
    return;
  const int start = Clock();
  do
    review->analysis.Step();
  while(!review->Complete() && Clock() - start < SliceTime);
  ShowReviewPanel();
}

void eGame::ShowBetterLine()
{
  const size_t k = review->ply;
  if(!review->Judged(k) || !Labelled(review->Verdict(k).judgement) ||
     review->lineShown == review->analysis.Position(k - 1).line.size())
  {
    ShowReviewPly();
    return;
  }
  const std::vector<std::string>& line = review->analysis.Position(k - 1).line;
  const size_t shown = ++review->lineShown;
  std::vector<std::string> played(review->moves.begin(), review->moves.begin() + (k - 1));
  played.insert(played.end(), line.begin(), line.begin() + shown);
  ShowReviewPosition(played);
  boardView->Mark(xUi::eBoard::MarkHintFrom, "");
  boardView->Mark(xUi::eBoard::MarkHintTo, "");
  statusTop->Text("review");
  statusBottom->Text("best " + std::to_string(shown) + "/" + std::to_string(line.size()));
}

void eGame::ShowReviewPly()
{
  review->lineShown = 0;
  ShowReviewPosition(std::vector<std::string>(review->moves.begin(), review->moves.begin() + review->ply));
  ShowReviewPanel();
}

void eGame::ShowReviewPosition(const std::vector<std::string>& played)
{
  const std::string reply = AskEngine(PositionCommand(played));
  review->analysis.PositionTaken();
  UpdateBoardPosition();
  boardView->Mark(xUi::eBoard::MarkLastMove, played.empty() ? "" : played.back().c_str());
  MarkCheck(reply.find("check") != std::string::npos || reply.find("mate") != std::string::npos,
            played.size() % 2 == 1);
}

void eGame::ShowReviewPanel()
{
  const size_t k = review->ply;
  std::vector<std::string> lines = review->san;
  for(size_t i = 1; review->Judged(i) && i <= lines.size(); ++i)
    lines[i - 1] += Glyph(review->Verdict(i).judgement);
  sidePanel->Moves(lines);
  sidePanel->Current(int(k) - 1);
  sidePanel->Progress(review->Complete() ? -1 : int(100 * review->analysis.Analysed() / review->analysis.Positions()));
  sidePanel->Footer(review->Explanation(k));
  sidePanel->Text(PanelEvaluation(*review, k));
  statusTop->Text("review");
  // The better line on the board keeps its own marks and count.
  if(review->lineShown > 0)
    return;
  statusBottom->Text(std::to_string(k) + "/" + std::to_string(review->moves.size()));
  // A move that gave something away shows what the engine would have played instead.
  const bool better = review->Judged(k) && Labelled(review->Verdict(k).judgement);
  const std::string best = better ? review->analysis.Position(k - 1).Best() : "";
  boardView->Mark(xUi::eBoard::MarkHintFrom, best.substr(0, 2).c_str());
  boardView->Mark(xUi::eBoard::MarkHintTo, best.size() >= 4 ? best.substr(2, 2).c_str() : "");
}

std::string eGame::ReviewSummary() const
{
  if(!review->Complete())
    return "The engine is still going over the game: " +
           std::to_string(100 * review->analysis.Analysed() / review->analysis.Positions()) + "% done.";
  static const char* const Names[] = { "inaccuracies", "mistakes", "blunders" };
  const eGameAccuracy accuracy = review->Accuracy();
  std::string text;
  for(int side = 0; side < 2; ++side)
  {
    int counts[JudgementCount] = {};
    for(size_t k = 1 + side; k <= review->moves.size(); k += 2)
      ++counts[review->Verdict(k).judgement];
    const bool player = (side == 1) == review->playerBlack;
    const char* const who = review->pastGame ? "" : player ? " (you)" : " (Quillfern)";
    text += std::string(side ? "Black" : "White") + who + ": accuracy " +
            std::to_string(int((side ? accuracy.black : accuracy.white) + 0.5)) + "%, played like " +
            std::to_string(RatingOfLoss(review->MeanLoss(side))) + "\n";
    for(int j = JudgedInaccuracy; j < JudgementCount; ++j)
      text += std::string(" ") + Names[j - JudgedInaccuracy] + " " + std::to_string(counts[j]) +
              (j + 1 < JudgementCount ? "," : "\n");
  }
  return text;
}

void eGame::RecordReviewedGame()
{
  if(review->recorded)
  {
    Tell("The annotated game is in the record already.");
    return;
  }
  if(!review->Complete())
  {
    Tell(ReviewSummary());
    return;
  }
  if(!AddToRecord(AnnotatedPgn(*review, review->record)).empty())
    return;
  review->recorded = true;
  Tell("The game is added to the record of games with the engine's judgement.");
}
