#ifndef VARNOK_TOOLS_SOAK_ANCHOR_FIT_H
#define VARNOK_TOOLS_SOAK_ANCHOR_FIT_H

// One offset for a whole rating scale from matches against anchors of published rating: the
// rows' differences stand as the neighbour matches measured them, and the scale moves as one
// so that the anchor games are most likely (logistic Elo, a draw half a win).

#include <vector>

#include "tools/soak/match_score.h"

struct AnchorMatch {
  // The row's rating on the scale before the offset, and the anchor's published rating.
  double rowRating;
  double published;
  MatchScore score;  // from the row's view
};

struct OffsetFit {
  double offset = 0;
  // Half-width of the 95% interval, from the spread of the games' points about their expectation.
  double margin = 0;
  // No anchor game was lost (or none won): the likelihood has no maximum, so half a point is
  // moved from the sweeping side to a draw and the offset is a bound.
  bool bound = false;
};

OffsetFit fit_offset(const std::vector<AnchorMatch>& matches);

// The anchor's rating its match measures on the fitted scale, less its published one; a sweep
// counts half a point less, as in the fit.
EloEstimate anchor_residual(const AnchorMatch& match, double offset);

// How far the residuals scatter beyond what their own games explain: the root of their
// chi-square per degree of freedom (1 when the published ratings agree with one another as
// well as the games can tell; 0 for fewer than two anchors). Above 1, the offset's margin
// times this is the honest one.
double anchor_disagreement(const std::vector<AnchorMatch>& matches, double offset);

#endif
