/*
 * Checks that Say fills a message's blanks with the details in the order they are given.
 */
#include <gtest/gtest.h>

#include "game/sayings.h"

namespace
{

TEST(Sayings, DetailsFillTheBlanksInOrder)
{
  EXPECT_EQ(Say(SayRecordedAlready), "The annotated game is in the record already.");
  EXPECT_EQ(Say(SayNotRecorded, { "disk full" }), "The game could not be added to the record of games: disk full.");
  EXPECT_EQ(Say(SaySavedGameSetAside, { "a.cfg", "no side", "a.cfg.bad" }),
            "The saved game a.cfg could not be read (no side). It is kept as a.cfg.bad; a new game begins.");
  // The detail itself holds a blank's sign, @, so text already put in must not be searched for
  // blanks again.
  EXPECT_EQ(Say(SayCannotReplay, { "e2e5: illegal @" }), "That game cannot be replayed: e2e5: illegal @")
    << "a blank in a detail stays as it is";
}

} // namespace
