#include "game/move_judgement.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "game/engine_text.h"

namespace
{

const eJudgementLabel Labels[] = {
  { JudgedBest, 0, "", "best" },
  { JudgedGood, 0, "", "good" },
  { JudgedInaccuracy, 0.05, "?!", "inaccuracies" },
  { JudgedMistake, 0.10, "?", "mistakes" },
  { JudgedBlunder, 0.15, "??", "blunders" },
};
static_assert(std::size(Labels) == JudgementCount, "a label for every verdict");
// A loss of this much or more leaves nothing of the move's accuracy.
const double WorthlessLoss = 0.25;
// Scores this close to MateScore are mates: the distance is in plies.
const int MateRange = 1000;

bool IsMate(int centipawns) { return std::abs(centipawns) > MateScore - MateRange; }

// Moves to the mate, negative when the side is mated.
int MateMoves(int centipawns)
{
  const int plies = MateScore - std::abs(centipawns);
  return centipawns > 0 ? (plies + 1) / 2 : -(plies / 2);
}

std::string Pawns(int centipawns, bool signPlus)
{
  char text[16];
  std::snprintf(text, sizeof text, signPlus ? "%+.2f" : "%.2f", centipawns / 100.0);
  return text;
}

} // namespace

double ExpectedScore(int centipawns)
{
  return 1.0 / (1.0 + std::pow(10.0, -centipawns / 400.0));
}

double ScoreLost(int before, int after)
{
  return std::max(0.0, ExpectedScore(before) - ExpectedScore(after));
}

const eJudgementLabel& Label(eJudgement judgement)
{
  assert(judgement >= 0 && judgement < JudgementCount && Labels[judgement].judgement == judgement);
  return Labels[judgement];
}

eJudgement Judge(double lost, bool playedBest)
{
  // The worst label whose threshold the loss reaches.
  for(int j = JudgementCount - 1; j > JudgedGood; --j)
    if(lost >= Labels[j].fromLoss)
      return Labels[j].judgement;
  return playedBest ? JudgedBest : JudgedGood;
}

double MoveAccuracy(double lost)
{
  return 100.0 * std::max(0.0, 1.0 - lost / WorthlessLoss);
}

std::string EvaluationText(int centipawns)
{
  if(!IsMate(centipawns))
    return Pawns(centipawns, true);
  const int moves = MateMoves(centipawns);
  return (moves < 0 ? "-#" : "#") + std::to_string(std::abs(moves));
}

std::string PgnEvaluation(int centipawns)
{
  if(!IsMate(centipawns))
    return Pawns(centipawns, false);
  return "#" + std::to_string(MateMoves(centipawns));
}
