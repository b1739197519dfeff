#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/platform.h"
#include "engine/search/time_allocation.h"

namespace {

struct TimeCase {
  int time, increment, movesToGo;
  bool ponder;
  int expectedMax, expectedAbsolute;
  int overhead = 0;
};

TEST(TimeAllocation, FollowsTheClock) {
  const TimeCase cases[] = {
      // Sudden death: a thirtieth of the clock, at most an eighth; pondering stretches by a quarter.
      {600, 0, 0, false, 20, 75},
      {600, 0, 0, true, 25, 75},
      {60000, 0, 0, false, 2000, 7500},
      // With increment: the increment on top; the hard limit is the larger of a quarter and the increment less 100.
      {60000, 1000, 0, false, 3000, 15000},
      // Neither limit passes the clock less the overhead, however large the increment.
      {1000, 50000, 0, false, 1000, 1000},
      {1000, 50000, 0, true, 1000, 1000},
      {500, 1000, 0, false, 470, 470, 30},
      {50, 1000, 0, false, 20, 20, 30},
      {20, 1000, 0, false, 0, 0, 30},
      {60000, 1000, 0, false, 3000, 15000, 30},
      {2000, 0, 1, false, 1000, 1000, 1000},
      // One move to go: half the clock; three quarters of a short clock, else all but 500.
      {2000, 0, 1, false, 1000, 1500},
      {2000, 0, 1, true, 1250, 1500},
      {3000, 0, 1, false, 1500, 2250},
      {10000, 0, 1, false, 5000, 9500},
      // Several moves to go: at most 20 moves planned; hard limit four shares, at most a third.
      {60000, 0, 40, false, 3000, 6000},
      {60000, 0, 5, false, 12000, 20000},
      {60000, 0, 2, false, 30000, 20000},
  };
  for (const TimeCase& c : cases) {
    const TimeAllocation a = allocate_time(c.time, c.increment, c.movesToGo, c.ponder, c.overhead);
    EXPECT_EQ(a.maxSearchTime, c.expectedMax) << c.time << " " << c.increment << " " << c.movesToGo << " " << c.ponder;
    EXPECT_EQ(a.absoluteMaxSearchTime, c.expectedAbsolute)
        << c.time << " " << c.increment << " " << c.movesToGo << " " << c.ponder;
  }
}

TEST(TimeAllocation, AbsurdClocksDoNotOverflow) {
  const TimeAllocation a = allocate_time(2000000000, 0, 2, false, 0);
  EXPECT_GT(a.absoluteMaxSearchTime, 0);
  EXPECT_GT(a.maxSearchTime, 0);
  // Whatever an interface sends, the limits stay within 0 .. INT_MAX: a clock below zero
  // (a flagged clock) or negative moves to go leave no time rather than a negative one.
  const TimeCase cases[] = {
      {INT_MAX, INT_MAX, 0, false, INT_MAX, INT_MAX - 100},
      {INT_MAX, INT_MAX, 0, true, INT_MAX - 100, INT_MAX - 100},
      {INT_MAX, 0, 1, false, INT_MAX / 2, INT_MAX - 500},
      {-1000, 0, 0, false, 0, 0},
      {INT_MIN, 0, 1, false, 0, 0},
      {INT_MIN, 0, 30, false, 0, 0},
      {60000, 0, -5, false, 2000, 7500},
  };
  for (const TimeCase& c : cases) {
    const TimeAllocation b = allocate_time(c.time, c.increment, c.movesToGo, c.ponder, c.overhead);
    EXPECT_EQ(b.maxSearchTime, c.expectedMax) << c.time << " " << c.increment << " " << c.movesToGo << " " << c.ponder;
    EXPECT_EQ(b.absoluteMaxSearchTime, c.expectedAbsolute)
        << c.time << " " << c.increment << " " << c.movesToGo << " " << c.ponder;
  }
}

TEST(TimeAllocation, PollIntervalFollowsNodeLimitAndClock) {
  const struct {
    int maxNodes, time, expected;
  } cases[] = {
      {0, 0, 30000}, {0, 999, 1000}, {0, 1000, 5000}, {0, 4999, 5000},
      {0, 5000, 30000}, {5000, 0, 5000}, {100000, 500, 30000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nodes_between_polls(c.maxNodes, c.time, false), c.expected) << c.maxNodes << " " << c.time;
  // The standalone program looks every few hundred nodes, and at every node under a node limit.
  EXPECT_LT(nodes_between_polls(0, 60000, true), 1000);
  EXPECT_EQ(nodes_between_polls(5000, 0, true), 0);
}

// The clock's readings wrap to int; a search running when they do still measures its time.
TEST(SystemTime, DifferencesHoldAcrossTheWrap) {
  const struct {
    int earlier, later, expected;
  } cases[] = {
      {100, 350, 250},
      {-40, 60, 100},
      {INT_MAX - 5, INT_MIN + 4, 10},
      {INT_MAX - 1000, INT_MIN + 999999, 1001000},
      {7, 7, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(time_between(c.earlier, c.later), c.expected) << c.earlier << " " << c.later;
}

}  // namespace
