#ifndef VARNOK_TOOLS_SOAK_MATCH_SCORE_H
#define VARNOK_TOOLS_SOAK_MATCH_SCORE_H

// The result of a match between two engines from the first one's view, and the Elo
// difference it measures.

#include <string>

struct MatchScore {
  int wins = 0;
  int draws = 0;
  int losses = 0;

  int games() const { return wins + draws + losses; }
  // Points per game, 0..1; 0.5 before any game.
  double score() const;
};

struct EloEstimate {
  double elo;
  // Half-width of the 95% confidence interval, in Elo.
  double margin;
};

// Logistic Elo difference: the rating gap at which the expected score is s.
double elo_from_score(double s);

// The Elo of the score with a 95% interval taken from the per-game standard deviation of
// the points (normal approximation: score +- 1.96 * sd / sqrt(games), each bound turned into
// Elo and the margin half their distance). Scores of 0 or 1 give infinite values.
EloEstimate estimate_elo(const MatchScore& m);

// "W 80 D 70 L 50, score 57.5%, Elo +52.5 +- 40.1 (95%)".
std::string match_summary(const MatchScore& m);

#endif
