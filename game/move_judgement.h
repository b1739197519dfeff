#ifndef VARNOK_GAME_MOVE_JUDGEMENT_H
#define VARNOK_GAME_MOVE_JUDGEMENT_H

#include <string>

// How much a move gave away, by the engine's scores of the positions before and after it.
// Centipawns become an expected score between 0 and 1 on the logistic curve of ratings
// (400 centipawns ahead scores as 10 to 1 odds); a move is judged by how much expected score
// the mover lost against the engine's best, by the labels' thresholds (move_judgement.cpp).
// Below the first threshold a move is good, or best when it is the engine's own choice.
enum eJudgement { JudgedBest = 0, JudgedGood, JudgedInaccuracy, JudgedMistake, JudgedBlunder, JudgementCount };

// A verdict as the review shows it: one line of one table each.
struct eJudgementLabel
{
  eJudgement judgement;
  double fromLoss; // the expected score lost from which a move earns it; 0 for best and good
  const char* glyph;   // the annotation after the move: "?!"; empty for none
  const char* counted; // in the review's sums: "3 mistakes"
};
const eJudgementLabel& Label(eJudgement judgement);

// The expected score of an evaluation in centipawns for the side it is given for.
double ExpectedScore(int centipawns);
// The expected score the mover lost: `before` is the best score the mover had, `after` the
// score after the move, both from the mover's side; never below 0.
double ScoreLost(int before, int after);
eJudgement Judge(double lost, bool playedBest);
// What a move is worth in a side's accuracy, 0 to 100: 100 for nothing lost, 0 from 0.25 lost.
double MoveAccuracy(double lost);
// An evaluation for people: "+0.35", "-1.20", "#3" (mate in 3), "-#2" (mated in 2).
std::string EvaluationText(int centipawns);
// The same in the form of PGN's %eval comments: "0.35", "-1.20", "#3", "#-2".
std::string PgnEvaluation(int centipawns);

#endif
