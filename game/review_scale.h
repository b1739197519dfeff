#ifndef VARNOK_GAME_REVIEW_SCALE_H
#define VARNOK_GAME_REVIEW_SCALE_H

#include <vector>

// The scale players compare reviews with: lichess's published winning chances and accuracy.
// Win% is the chance, 0 to 100, that the side a score is given for wins; a mate counts as
// the largest score the curve reads.

// Win% of a score in centipawns for the side it is given for (mates as MateScore less plies).
double WinPercent(int centipawns);
// Winning chances, -1 to 1, the Win% laid on the scale the labels are measured on.
double WinningChances(double winPercent);
// A move's accuracy, 0 to 100, from the mover's Win% before it (with the best move) and after it.
double MoveAccuracy(double winBefore, double winAfter);

struct eGameAccuracy
{
  double white = 100, black = 100;
};
// Each side's accuracy over the game from White's Win% of every position, the first before
// any move: the mean of a mean weighted by how much the Win% swings around each move and of
// the harmonic mean of the moves' accuracies. `blackFirst`: Black made the first move.
eGameAccuracy GameAccuracy(const std::vector<double>& whiteWinPercents, bool blackFirst = false);

#endif
