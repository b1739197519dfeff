#include "game/move_judgement.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "game/engine_text.h"
#include "game/review_scale.h"

namespace
{

// lichess's move labels (lila, Advice and its winning-chance judgements): the drop in winning
// chances from which a move is an inaccuracy, a mistake, a blunder; and for mates, the
// centipawns the other line keeps below which letting a mate in or go is a milder label.
const double InaccuracyDrop = 0.1, MistakeDrop = 0.2, BlunderDrop = 0.3;
const int MateMildCentipawns = 999, MateMiddleCentipawns = 700;
// The only move: every other one lets the Win% fall by more than this.
const double OnlyMoveMargin = 10;
// A position is won from this Win% on (about three pawns ahead).
const double WinningWinPercent = 75;
// Scores this close to MateScore are mates: the distance is in plies.
const int MateRange = 1000;

// Moves to the mate, negative when the side is mated: the mating side's moves, whichever
// side is to move (a score may be read from the side that just moved).
int MateMoves(int centipawns)
{
  const int moves = (MateScore - std::abs(centipawns) + 1) / 2;
  return centipawns > 0 ? moves : -moves;
}

std::string Pawns(int centipawns, bool signPlus)
{
  char text[16];
  std::snprintf(text, sizeof text, signPlus ? "%+.2f" : "%.2f", centipawns / 100.0);
  return text;
}

eJudgement MateLabel(int otherCentipawns)
{
  if(otherCentipawns > MateMildCentipawns)
    return JudgedInaccuracy;
  return otherCentipawns > MateMiddleCentipawns ? JudgedMistake : JudgedBlunder;
}

eJudgement ChancesLabel(double drop)
{
  if(drop >= BlunderDrop)
    return JudgedBlunder;
  if(drop >= MistakeDrop)
    return JudgedMistake;
  return drop >= InaccuracyDrop ? JudgedInaccuracy : JudgedGood;
}

} // namespace

bool IsMate(int centipawns) { return std::abs(centipawns) > MateScore - MateRange; }

bool Winning(int centipawns) { return WinPercent(centipawns) >= WinningWinPercent; }

eVerdict JudgeMove(const eMoveFacts& facts)
{
  eVerdict verdict;
  if(facts.book)
  {
    verdict.judgement = JudgedBook;
    return verdict;
  }
  // The engine's own choice is never labelled: a score that differs after it is the
  // analysis seeing deeper, not the move's fault.
  if(facts.playedBest)
  {
    verdict.judgement = facts.hasSecond && !IsMate(facts.bestBefore) &&
                            WinPercent(facts.bestBefore) - WinPercent(facts.secondBefore) > OnlyMoveMargin
                          ? JudgedOnlyMove
                          : JudgedBest;
    return verdict;
  }
  const bool mating = IsMate(facts.bestBefore) && facts.bestBefore > 0;
  const bool stillMating = IsMate(facts.after) && facts.after > 0;
  const bool mated = IsMate(facts.after) && facts.after < 0;
  if(mating && !stillMating)
  {
    verdict.judgement = MateLabel(mated ? 0 : facts.after);
    verdict.cause = CauseMateLost;
  }
  else if(!IsMate(facts.bestBefore) && mated)
  {
    verdict.judgement = MateLabel(-facts.bestBefore);
    verdict.cause = CauseMateCreated;
  }
  else if(!mating)
  {
    const double drop = WinningChances(WinPercent(facts.bestBefore)) - WinningChances(WinPercent(facts.after));
    verdict.judgement = ChancesLabel(drop);
    verdict.cause = Labelled(verdict.judgement) ? CauseChances : CauseNone;
    if(facts.opponentGaveWin && verdict.judgement >= JudgedMistake && !Winning(facts.after))
      verdict.cause = CauseMissedWin;
  }
  return verdict;
}

const eJudgementLabel& Label(eJudgement judgement)
{
  static const eJudgementLabel Labels[] = {
    // The dots in the colours lichess gives its labels.
    { JudgedBook, "", "Book", "book moves", eRGBA() },
    { JudgedBest, "", "Best move", "best moves", eRGBA() },
    { JudgedGood, "", "Good move", "good moves", eRGBA() },
    { JudgedOnlyMove, "!", "Only move", "only moves", eRGBA() },
    { JudgedInaccuracy, "?!", "Inaccuracy", "inaccuracies", eRGBA(86, 180, 233, 255) },
    { JudgedMistake, "?", "Mistake", "mistakes", eRGBA(230, 159, 0, 255) },
    { JudgedBlunder, "??", "Blunder", "blunders", eRGBA(219, 48, 49, 255) },
  };
  static_assert(std::size(Labels) == JudgementCount, "a label for every judgement");
  assert(judgement >= 0 && judgement < JudgementCount && Labels[judgement].judgement == judgement);
  return Labels[judgement];
}

const char* Glyph(eJudgement judgement) { return Label(judgement).glyph; }

std::string VerdictName(const eVerdict& verdict)
{
  switch(verdict.cause)
  {
  case CauseMateCreated:
    return "Allows mate";
  case CauseMateLost:
    return "Lost the forced mate";
  case CauseMissedWin:
    return "Missed win";
  default:
    break;
  }
  return Label(verdict.judgement).name;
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
