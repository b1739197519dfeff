#ifndef VARNOK_ENGINE_SEARCH_HISTORY_H
#define VARNOK_ENGINE_SEARCH_HISTORY_H

#include "engine/core/types.h"

// Bound at which the whole history table is halved, so that old cut-offs fade.
constexpr int HistoryMax = 100000;

// Memory of quiet moves, by moving piece and target square: how often they caused
// cut-offs, and the largest evaluation gain they recently brought.
class History {
public:
  History();
  void clear();
  void success(Piece p, Square to, Depth d);
  void failure(Piece p, Square to, Depth d);
  int move_ordering_score(Piece p, Square to) const { return history[p][to]; }
  void set_gain(Piece p, Square to, Value gain);
  Value gain(Piece p, Square to) const { return Value(maxGains[p][to]); }

private:
  void halve();

  int history[16][64];
  int maxGains[16][64];
};

#endif
