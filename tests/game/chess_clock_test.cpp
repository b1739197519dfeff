/*
 * Tests the chess clock, the result when a flag falls, and the text forms of time controls and
 * remaining times. The clock never reads the time itself here: each call is given the current time
 * in milliseconds, so the tests run without waiting and give exact results.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/chess_clock.h"

namespace
{

const int64_t Second = 1000, Minute = 60 * Second;

TEST(ChessClock, TicksForTheSideToMoveAndAddsTheIncrementAfterEachMove)
{
  eChessClock clock(eTimeControl{ 5 * Minute, 3 * Second });
  EXPECT_EQ(clock.Remaining(eChessClock::White, 0), 5 * Minute);
  clock.Start(1000);
  EXPECT_EQ(clock.Remaining(eChessClock::White, 11000), 5 * Minute - 10 * Second) << "White's runs";
  EXPECT_EQ(clock.Remaining(eChessClock::Black, 11000), 5 * Minute) << "Black's stands";
  // White used 10 s and gains 3 s, which leaves 5 minutes less 7 s. The same call starts Black's
  // clock at 11000.
  clock.Moved(11000);
  EXPECT_EQ(clock.SideToMove(), eChessClock::Black);
  EXPECT_EQ(clock.Remaining(eChessClock::White, 50000), 5 * Minute - 7 * Second) << "charged, plus 3 s";
  EXPECT_EQ(clock.Remaining(eChessClock::Black, 50000), 5 * Minute - 39 * Second);
  clock.Stop(51000);
  EXPECT_EQ(clock.Remaining(eChessClock::Black, 90000), 5 * Minute - 40 * Second) << "stopped clocks stand";
  clock.Resume(90000);
  clock.Moved(92000);
  // Black had used 40 s before the stop and 2 s after resuming. The 39 s between are not charged,
  // and the increment brings 42 down to 39.
  EXPECT_EQ(clock.Remaining(eChessClock::Black, 92000), 5 * Minute - 39 * Second);
  EXPECT_EQ(clock.SideToMove(), eChessClock::White);
}

TEST(ChessClock, TheSideToMoveLosesOnTimeAtZeroAndAnUntimedGameNever)
{
  // The flag falls at exactly zero: one millisecond left is still in time. A base of 0 means an
  // untimed game.
  const struct
  {
    eTimeControl control;
    int64_t thinking; // White's first move, from the start
    bool flagged;
  } cases[] = {
    { { 1 * Minute, 0 }, Minute - 1, false },
    { { 1 * Minute, 0 }, Minute, true },
    { { 1 * Minute, 5 * Second }, Minute + 1, true }, // the increment comes only after the move
    { { 0, 0 }, 1000 * Minute, false },
  };
  for(const auto& c : cases)
  {
    eChessClock clock(c.control);
    clock.Start(0);
    EXPECT_EQ(clock.Flagged(c.thinking), c.flagged) << c.control.base << "+" << c.control.increment << " at " << c.thinking;
  }
  eChessClock clock(eTimeControl{ 10 * Second, 0 });
  clock.Start(0);
  // The overstepped move is accepted and the balance stays negative. Since the turn has then
  // passed to Black, White's flag can only be seen by asking before this call.
  clock.Moved(12 * Second);
  EXPECT_FALSE(clock.Flagged(12 * Second)) << "only the side to move is judged";
  EXPECT_EQ(clock.Remaining(eChessClock::White, 12 * Second), -2 * Second);
}

TEST(ChessClock, AFlagWinsForTheOtherSideUnlessItCannotMate)
{
  const struct
  {
    // Only the piece placement field of a FEN, as the result depends on material and not on the
    // side to move.
    const char* placement;
    bool whiteFlagged;
    eTimeOutcome outcome;
  } cases[] = {
    { "4k3/8/8/8/8/8/4P3/4K3", true, TimeDraw },           // Black has a bare king
    { "4k3/8/8/8/8/8/4P3/4K3", false, TimeWhiteWins },     // a pawn can mate
    { "4k3/8/8/8/8/8/8/4KN2", false, TimeDraw },           // a knight alone cannot
    { "4k3/8/8/8/8/8/8/4KB2", false, TimeDraw },
    { "4kn2/8/8/8/8/8/8/4KN2", false, TimeWhiteWins },     // but helped by the other's knight it can
    { "4kb2/8/8/8/8/8/8/4KB2", false, TimeWhiteWins },     // f8 dark, f1 light: bishops of both colours
    { "5b2/4k3/8/8/8/8/8/2B1K3", false, TimeDraw },        // f8 and c1 both dark
    { "4k3/8/8/8/8/8/8/R3K3", false, TimeWhiteWins },
    { "4k3/8/8/8/8/8/8/R3K3", true, TimeDraw },
    { "r3k3/8/8/8/8/8/8/4K3", true, TimeBlackWins },
  };
  for(const auto& c : cases)
    EXPECT_EQ(OutcomeOnTime(c.placement, c.whiteFlagged), c.outcome) << c.placement << (c.whiteFlagged ? " W" : " B");
}

TEST(ChessClock, TimeControlTagsAndClockComments)
{
  const struct
  {
    eTimeControl control;
    const char* tag;
  } controls[] = {
    { { 0, 0 }, "-" },
    { { 5 * Minute, 0 }, "300" },
    { { 10 * Minute, 5 * Second }, "600+5" },
    { { 15 * Minute, 10 * Second }, "900+10" },
  };
  for(const auto& c : controls)
  {
    EXPECT_EQ(TimeControlTag(c.control), c.tag);
    // Starting from 1 and 1 shows that reading sets both fields: the tag "300" has no increment
    // and must still write 0.
    eTimeControl read{ 1, 1 };
    ASSERT_TRUE(ReadTimeControlTag(c.tag, read)) << c.tag;
    EXPECT_EQ(read.base, c.control.base) << c.tag;
    EXPECT_EQ(read.increment, c.control.increment) << c.tag;
  }
  for(const char* bad : { "", "?", "40/9000", "300+", "+5", "0+5", "3e2", "300+5+1", "-300" })
  {
    // A rejected tag must leave the caller's value untouched, so 7 has to survive.
    eTimeControl read{ 7, 7 };
    EXPECT_FALSE(ReadTimeControlTag(bad, read)) << bad;
    EXPECT_EQ(read.base, 7) << "left alone: " << bad;
  }
  // Part seconds are dropped, so 999 ms shows as zero although the flag has not fallen, and
  // negative times show as zero too. The comment form has hours in each case; the plain text
  // leaves them out below one hour.
  const struct
  {
    int64_t remaining;
    const char* comment;
    const char* text;
  } clocks[] = {
    { 5 * Minute, "[%clk 0:05:00]", "5:00" },
    { 5 * Minute - 1, "[%clk 0:04:59]", "4:59" },
    { 62 * Minute + 3 * Second, "[%clk 1:02:03]", "1:02:03" },
    { 999, "[%clk 0:00:00]", "0:00" },
    { -4 * Second, "[%clk 0:00:00]", "0:00" },
  };
  for(const auto& c : clocks)
  {
    EXPECT_EQ(ClockComment(c.remaining), c.comment) << c.remaining;
    EXPECT_EQ(ClockText(c.remaining), c.text) << c.remaining;
  }
}

} // namespace
