#include "game/engine_budget.h"

#include <algorithm>

#include "game/engine_text.h"

namespace
{

// The remaining time is shared out as if this many moves were still to come.
const int64_t MovesAhead = 40;
// Of the increment, the share spent on the move it follows, in quarters.
const int64_t IncrementQuarters = 3;
// Kept back for what the clock charges beyond the search: the frame that notices the answer,
// and the game's own work on the move.
const int64_t Reserve = 250;
// The search's first iterations are always finished; they take about this long even on the handheld.
const int64_t ShortestBudget = 20;

} // namespace

int64_t EngineMoveBudget(int64_t left, int64_t increment)
{
  const int64_t share = left / MovesAhead + increment * IncrementQuarters / 4;
  const int64_t spendable = (left - Reserve) / 2;
  return std::max(ShortestBudget, std::min(share, spendable));
}

std::string TimedGoCommand(int difficulty, int64_t left, int64_t increment)
{
  return GoCommand(difficulty) + " movetime " + std::to_string(EngineMoveBudget(left, increment));
}
