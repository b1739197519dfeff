/*
 * Keeps move-ordering statistics in which results weigh by squared depth: a cut-off at d = 6 adds
 * 36, one at d = 2 only 4.
 */
#include "engine/search/history.h"

#include <cstring>

History::History() { clear(); }

void History::clear() {
  std::memset(history, 0, sizeof(history));
  std::memset(maxGains, 0, sizeof(maxGains));
}

void History::halve() {
  for (auto& row : history)
    for (int& h : row) h /= 2;
}

void History::success(Piece p, Square to, Depth d) {
  history[p][to] += int(d) * int(d);
  // Halving every entry, not just this one, keeps the scores comparable with each other.
  if (history[p][to] >= HistoryMax) halve();
}

void History::failure(Piece p, Square to, Depth d) {
  history[p][to] -= int(d) * int(d);
  if (history[p][to] <= -HistoryMax) halve();
}

void History::set_gain(Piece p, Square to, Value gain) {
  int& g = maxGains[p][to];
  // A recorded maximum decays by one each time a smaller gain is reported.
  g = gain >= g ? int(gain) : g - 1;
}
