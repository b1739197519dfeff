#ifndef VARNOK_ENGINE_SEARCH_SEARCH_SINK_H
#define VARNOK_ENGINE_SEARCH_SEARCH_SINK_H

#include "engine/core/types.h"

// Where a value stands against the window it was searched with.
enum class ValueBound { Exact, Lower, Upper };

// What a running search tells its caller, as it happens. The caller turns each event into
// its own text; the figures every report shares (time, nodes, depth reached, table fill) it
// reads from the search when it writes them.
class SearchSink {
public:
  virtual ~SearchSink() = default;
  // Iteration depth begins.
  virtual void iteration(int depth) = 0;
  // Iteration 1: the quick scores put move first, with value.
  virtual void quick_scores(Value value, Move move) = 0;
  // A principal variation at depth (ending with MoveNone); multiPv is the line's rank from 1
  // in a search for several lines, 0 otherwise.
  virtual void pv_line(int multiPv, int depth, Value value, ValueBound bound, const Move pv[]) = 0;
  // A long search starts on the root move with this number (from 1).
  virtual void current_move(Move move, int number) = 0;
  // Now and then while a long search runs.
  virtual void progress() = 0;
  // A search that does not wait for "stop" has finished.
  virtual void summary() = 0;
  // Mated or stalemated, or no search move is legal.
  virtual void no_legal_move(bool mated) = 0;
  // The move to play (MoveNone when there is none) and the reply expected, if any.
  virtual void best_move(Move move, Move ponder) = 0;
};

#endif
