#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>

#include "game/engine_text.h"
#include "game/pgn_record.h"
#include "game/play_mode.h"
#include "game/review_mode.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/desktop.h"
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

// A score for the side to move in position k, from White's side.
int WhiteScore(const eReview& review, size_t k)
{
  return k % 2 == 0 ? review.scores[k] : -review.scores[k];
}

} // namespace

bool CanReview(const ePlayMode& play)
{
  return !play.shell.game.moves.empty() && (play.turn.PlayerMoves() || play.shell.game.Finished());
}

void StartReview(ePlayMode& play)
{
  if(CanReview(play))
    play.shell.Enter(std::make_unique<eReviewMode>(play.shell, play.shell.game, false));
}

eReviewMode::eReviewMode(eShell& shell_, const eChessGame& game_, bool pastGame) : shell(shell_), game(game_)
{
  assert(!game.moves.empty());
  review.playerBlack = game.playerBlack;
  review.pastGame = pastGame;
  review.moves = game.moves;
  review.san = WordsOfReply(AskEngine("san " + game.start + " " + game.MoveText()));
  review.ply = review.moves.size();
  review.scores.assign(review.moves.size() + 1, 0);
  review.best.assign(review.moves.size() + 1, eMove());
}

void eReviewMode::Enter()
{
  xUi::eBoard& board = *shell.views.board;
  savedCursor = board.cursor;
  board.Cursor("");
  shell.desktop->current = &board;
  ShowPly();
}

void eReviewMode::Resume(bool)
{
  shell.desktop->current = shell.views.board;
}

void eReviewMode::Leave()
{
  shell.views.board->Cursor(shell.game.Finished() ? "" : savedCursor.c_str());
  shell.views.sidePanel->Current(-1);
  shell.views.sidePanel->Progress(-1);
}

bool eReviewMode::Command(char c)
{
  const size_t last = review.moves.size();
  switch(c)
  {
  case 'l':
    review.ply -= review.ply > 0;
    break;
  case 'r':
    review.ply += review.ply < last;
    break;
  case 'u':
    review.ply = 0;
    break;
  case 'd':
    review.ply = last;
    break;
  case 'a':
    shell.Tell(Summary());
    return true;
  case 'n':
    RecordReviewedGame();
    return true;
  case 'b':
  case 'f':
    shell.Leave(*this); // gone from here on
    return true;
  default:
    return false;
  }
  ShowPly();
  return true;
}

void eReviewMode::Click(const ePoint2&)
{
  if(shell.game.Finished())
    Command('a');
}

void eReviewMode::Update()
{
  if(review.Complete())
    return;
  const int start = Clock();
  do
    AnalyseSlice();
  while(!review.Complete() && Clock() - start < SliceTime);
  ShowPanel();
}

void eReviewMode::AnalyseSlice()
{
  const size_t k = review.analysed;
  AskEngine(game.PositionCommand(k));
  // A game over by the rules scores as the rules say, whatever a search would make of going on.
  const std::string ending = k == review.moves.size() ? OutcomeWords(AskEngine("outcome")) : "";
  if(!ending.empty())
  {
    review.scores[k] = ending == "checkmate" ? -MateScore : 0;
    ++review.analysed;
    return;
  }
  const std::string reply = AskEngine("go nodes " + std::to_string(SliceNodes));
  int score = 0;
  std::string move;
  const bool searched = ScoreOfReply(reply, score) && BestMoveOfReply(reply, move);
  if(searched)
  {
    review.scores[k] = score;
    review.best[k] = eMove::Parse(move);
  }
  review.nodesSpent += std::max(NodesOfReply(reply), (long long)SliceNodes);
  if(!searched || review.nodesSpent >= NodesPerPosition)
  {
    ++review.analysed;
    review.nodesSpent = 0;
  }
}

void eReviewMode::ShowPly()
{
  const size_t k = review.ply;
  const std::string reply = AskEngine(game.PositionCommand(k));
  shell.views.ShowEnginePosition();
  shell.views.board->Mark(xUi::eBoard::MarkLastMove, k > 0 ? review.moves[k - 1].Text().c_str() : "");
  shell.views.MarkCheck(reply.find("check") != std::string::npos || reply.find("mate") != std::string::npos, k % 2 == 1);
  ShowPanel();
}

void eReviewMode::ShowPanel()
{
  const size_t k = review.ply;
  std::vector<std::string> lines = review.san;
  for(size_t i = 1; i < review.analysed && i <= lines.size(); ++i)
    lines[i - 1] += Label(review.Judgement(i)).glyph;
  shell.views.sidePanel->Moves(lines);
  shell.views.sidePanel->Current(int(k) - 1);
  shell.views.sidePanel->Progress(review.Complete() ? -1 : int(100 * review.analysed / review.scores.size()));
  shell.views.sidePanel->Footer("");
  shell.views.sidePanel->Text(std::string("eval\n") + (k < review.analysed ? EvaluationText(WhiteScore(review, k)) : "..."));
  shell.views.statusTop->Text("review");
  shell.views.statusBottom->Text(std::to_string(k) + "/" + std::to_string(review.moves.size()));
  // A move that gave something away shows what the engine would have played instead.
  const bool better = review.Judged(k) && review.Judgement(k) >= JudgedInaccuracy;
  const std::string best = better ? review.best[k - 1].Text() : "";
  shell.views.MarkHint(best);
}

std::string eReviewMode::Summary() const
{
  if(!review.Complete())
    return Say(SayStillAnalysing, { std::to_string(100 * review.analysed / review.scores.size()) });
  std::string text;
  for(int side = 0; side < 2; ++side)
  {
    int counts[JudgementCount] = {};
    double accuracy = 0;
    int moves = 0;
    for(size_t k = 1 + side; k <= review.moves.size(); k += 2, ++moves)
    {
      ++counts[review.Judgement(k)];
      accuracy += MoveAccuracy(review.Lost(k));
    }
    const bool player = (side == 1) == review.playerBlack;
    const char* const who = review.pastGame ? "" : player ? " (you)" : " (Quillfern)";
    text += std::string(side ? "Black" : "White") + who + ": accuracy " +
            std::to_string(moves ? int(accuracy / moves + 0.5) : 100) + "%\n";
    for(int j = 0; j < JudgementCount; ++j)
      text += std::string(" ") + Label(eJudgement(j)).counted + " " + std::to_string(counts[j]) + (j + 1 < JudgementCount ? "," : "\n");
  }
  return text;
}

void eReviewMode::RecordReviewedGame()
{
  if(review.pastGame)
  {
    shell.Tell(Say(SayRecordedAlready));
    return;
  }
  if(!review.Complete())
  {
    shell.Tell(Summary());
    return;
  }
  // Each move with its glyph and the evaluation after it, as other PGN programs show them.
  std::string movetext;
  for(size_t k = 1; k <= review.moves.size(); ++k)
  {
    if(k % 2 == 1)
      movetext += (k > 1 ? " " : "") + std::to_string(k / 2 + 1) + ".";
    movetext += " " + review.san[k - 1] + Label(review.Judgement(k)).glyph + " {[%eval " +
                PgnEvaluation(WhiteScore(review, k)) + "]}";
  }
  if(AddToRecord(shell, PgnRecord(shell.game, shell.openings.opening, movetext, shell.game.Finished() ? shell.game.outcome : "")).empty())
    shell.Tell(Say(SayRecordedJudged));
}

#ifdef VARNOK_CHECKS
bool eReviewMode::IsOk() const
{
  const size_t plies = review.moves.size();
  return game.IsOk() && plies == game.Plies() && review.ply <= plies && review.analysed <= plies + 1 &&
         review.scores.size() == plies + 1 && review.best.size() == plies + 1;
}
#endif
