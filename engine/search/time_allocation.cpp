#include "engine/search/time_allocation.h"

#include <algorithm>
#include <climits>

namespace {

// Moves a game is assumed still to last when the clock does not say.
constexpr int MovesInSuddenDeath = 30;
// The hard limit in sudden death, as a fraction of the remaining time.
constexpr int SuddenDeathHardDivisor = 8;
constexpr int IncrementHardDivisor = 4;
// Kept back from the increment so that the hard limit does not flag.
constexpr int IncrementSafetyMargin = 100;
// With one move to go: spend three quarters of a short clock, else all but this margin.
constexpr int LastMoveShortClock = 3000;
constexpr int LastMoveSafetyMargin = 500;
// Never plan for more moves than this, so early moves of a long control get enough time.
constexpr int MovesToGoHorizon = 20;

constexpr int PollIntervalDefault = 30000;
constexpr int PollIntervalShortClock = 1000;
constexpr int PollIntervalMediumClock = 5000;
constexpr int ShortClock = 1000;
constexpr int MediumClock = 5000;
// Well under a millisecond of search at any speed this engine reaches.
constexpr int PollIntervalPrompt = 256;

}  // namespace

TimeAllocation allocate_time(int time, int increment, int movesToGo, bool ponder, int overhead) {
  // Wide arithmetic: absurd clock values must not overflow. A clock already below zero
  // (some interfaces report a flagged clock so) leaves no time, and no moves can be negative.
  const long long t = std::max(time, 0);
  movesToGo = std::max(movesToGo, 0);
  long long planned, hard;
  if (movesToGo == 0 && increment > 0) {
    planned = t / MovesInSuddenDeath + increment;
    hard = std::max(t / IncrementHardDivisor, (long long)increment - IncrementSafetyMargin);
  } else if (movesToGo == 0) {
    planned = t / MovesInSuddenDeath;
    hard = t / SuddenDeathHardDivisor;
  } else if (movesToGo == 1) {
    planned = t / 2;
    hard = t <= LastMoveShortClock ? 3 * t / 4 : t - LastMoveSafetyMargin;
  } else {
    planned = t / std::min(movesToGo, MovesToGoHorizon);
    hard = std::min(4 * t / movesToGo, t / 3);
  }
  if (ponder)
    planned = std::min(planned + planned / 4, hard);
  // An increment larger than the clock must not tempt the search past the flag.
  const long long usable = std::max(t - std::max(overhead, 0), 0LL);
  planned = std::min(planned, usable);
  hard = std::min(hard, usable);
  return {int(std::min(planned, (long long)INT_MAX)), int(std::min(hard, (long long)INT_MAX))};
}

int nodes_between_polls(int64_t maxNodes, int time, bool prompt) {
  if (prompt)
    return maxNodes ? 0 : PollIntervalPrompt;
  if (maxNodes)
    return int(std::min<int64_t>(maxNodes, PollIntervalDefault));
  if (time == 0)
    return PollIntervalDefault;
  if (time < ShortClock)
    return PollIntervalShortClock;
  if (time < MediumClock)
    return PollIntervalMediumClock;
  return PollIntervalDefault;
}
