#include <gtest/gtest.h>

#include <string>

#include "game/difficulty.h"
#include "game/engine_budget.h"
#include "game/engine_text.h"

namespace
{

const int64_t Second = 1000, Minute = 60 * Second;

// Games on a fixed fake clock: every engine move spends its whole budget and a fixed cost
// besides (the frames until the answer is noticed), the worst the search can do within its
// movetime. The engine's time lasts longer than nearly any game: 120 moves of its own on the
// shortest clocks the menu offers, any number with an increment.
TEST(EngineBudget, TheEngineNeverRunsOutOfTimeSpendingItsWholeBudget)
{
  const int64_t Overhead = 25;
  const struct
  {
    int64_t base, increment;
    int moves;
  } controls[] = {
    { 1 * Minute, 0, 120 },           { 5 * Minute, 0, 120 },           { 1 * Minute, 1 * Second, 1000 },
    { 3 * Minute, 2 * Second, 1000 }, { 10 * Minute, 5 * Second, 1000 }, { 5 * Second, 0, 30 },
  };
  for(const auto& c : controls)
  {
    int64_t left = c.base;
    for(int move = 0; move < c.moves; ++move)
    {
      const int64_t budget = EngineMoveBudget(left, c.increment);
      ASSERT_GT(budget, 0);
      left += c.increment - budget - Overhead;
      ASSERT_GT(left, 0) << c.base << "+" << c.increment << " flagged at move " << move + 1;
    }
  }
}

// With time to spare the budget is seconds, so the level's own limit decides; short of
// time it shrinks with the time left.
TEST(EngineBudget, SpendsLessWhenShort)
{
  EXPECT_GE(EngineMoveBudget(5 * Minute, 0), 5 * Second);
  EXPECT_GE(EngineMoveBudget(15 * Minute, 10 * Second), 20 * Second);
  int64_t last = EngineMoveBudget(5 * Minute, 0);
  for(const int64_t left : { 2 * Minute, 30 * Second, 5 * Second, 1 * Second, int64_t(300) })
  {
    const int64_t budget = EngineMoveBudget(left, 0);
    EXPECT_LT(budget, last) << left;
    EXPECT_LT(budget, left) << left;
    last = budget;
  }
}

TEST(EngineBudget, TheLevelsSearchCappedByMovetime)
{
  for(int level = 0; difficulty_names[level]; ++level)
    EXPECT_EQ(TimedGoCommand(level, 3 * Minute, 0), GoCommand(level) + " movetime " + std::to_string(EngineMoveBudget(3 * Minute, 0)));
}

} // namespace
