/*
 * Judges the moves of a game from the engine's scores of its positions and sums them up as losses,
 * win percentages and comments. Move k is counted from 1 and lies between positions k - 1 and k,
 * so its text is moves[k - 1] and a move's k must not be 0. Scores are held for the side to move,
 * so they change sign when compared across one move.
 */
#include "game/review.h"

#include <algorithm>

#include "game/review_explanation.h"

eReview::eReview(const std::vector<std::string>& gameMoves, const std::vector<std::string>& gameSan,
                 const std::string& gameStart)
  : start(gameStart), moves(gameMoves), san(gameSan), ply(gameMoves.size()), analysis(gameMoves, gameStart)
{
}


eMoveFacts eReview::Facts(size_t k) const
{
  const ePositionAnalysis& before = analysis.Position(k - 1);
  eMoveFacts facts;
  facts.bestBefore = before.score;
  facts.after = -analysis.Position(k).score;
  facts.playedBest = before.Best() == moves[k - 1];
  facts.book = analysis.Position(k).book;
  // Taking back what the opponent just took is rarely the only move worth a mark.
  const bool recapture = k >= 2 && moves[k - 1].compare(2, 2, moves[k - 2], 2, 2) == 0 &&
                         san[k - 1].find('x') != std::string::npos && san[k - 2].find('x') != std::string::npos;
  // A recapture lands on the square of the move before, both being captures: e4d5 then d8d5 share
  // "d5".
  facts.hasSecond = before.hasSecond && !recapture;
  facts.secondBefore = before.second;
  return facts;
}

eVerdict eReview::Verdict(size_t k) const
{
  eMoveFacts facts = Facts(k);
  // The opponent's mistake handed over a win that the mover did not have before it.
  if(k >= 2)
  {
    // Judged from its plain facts and not through Verdict, which would go back move by move to the
    // start.
    const eVerdict opponent = JudgeMove(Facts(k - 1));
    // At k - 2 the opponent is to move, so the sign is turned to the mover's view.
    facts.opponentGaveWin = opponent.judgement >= JudgedMistake && Winning(facts.bestBefore) &&
                            !Winning(-analysis.Position(k - 2).score);
  }
  return JudgeMove(facts);
}

int eReview::WhiteScore(size_t k) const
{
  const int score = analysis.Position(k).score;
  return BlackToMoveAt(k) ? -score : score;
}

double eReview::MeanLoss(int side) const
{
  double loss = 0;
  int count = 0;
  for(size_t k = FirstMoveOf(side); Judged(k); k += 2)
  {
    const eMoveFacts facts = Facts(k);
    if(facts.book)
      continue;
    // A gain counts as no loss: 6, -2 and 0 give a mean of 2. Book moves enter neither the sum nor
    // the count.
    loss += std::max(0.0, WinPercent(facts.bestBefore) - WinPercent(facts.after));
    ++count;
  }
  return count ? loss / count : 0;
}

std::vector<double> eReview::WhiteWinPercents() const
{
  std::vector<double> win;
  for(size_t k = 0; k < analysis.Analysed(); ++k)
    win.push_back(WinPercent(WhiteScore(k)));
  return win;
}

eGameAccuracy eReview::Accuracy() const
{
  return GameAccuracy(WhiteWinPercents(), BlackStartsFrom(start));
}

std::string eReview::Explanation(size_t k) const
{
  if(!Judged(k))
    return "";
  const eVerdict verdict = Verdict(k);
  // A book move and the only move are named; the others only when labelled.
  if(verdict.judgement == JudgedBook || verdict.judgement == JudgedOnlyMove)
    return VerdictComment(verdict, "");
  if(!Labelled(verdict.judgement))
    return "";
  const ePositionAnalysis& before = analysis.Position(k - 1);
  const std::string better = before.lineSan.empty() ? "" : before.lineSan[0];
  const std::string fen = FenOfStart(start);
  // Played up to and including move k, so that the material is counted along the reply line from
  // where that line starts.
  eBoardPlacement board(fen.empty() ? start : fen);
  for(size_t i = 0; i < k; ++i)
    board.Play(moves[i]);
  const ePositionAnalysis& after = analysis.Position(k);
  const std::string punishment = PunishmentText(after.lineSan, PlyOfStart(start) + k, MaterialLoss(board, after.line));
  return VerdictComment(verdict, better) + (punishment.empty() ? "" : " " + punishment);
}
