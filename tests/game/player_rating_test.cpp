/*
 * Checks how a game's result moves the player's rating and how that rating survives on disk. The
 * arithmetic is tested from tables of states before and after, without files. The file tests run
 * in a scratch folder and damage first one copy and then both, to show which is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/player_rating.h"
#include "game/player_rating_file.h"
#include "tests/io/scratch_folder.h"

namespace
{

TEST(PlayerRating, MovesByTheEloRuleWithAShrinkingK)
{
  // Worked for the draw against 1400: the expected score is 1/11, about 0.09, so 80 * (0.5 - 0.09)
  // is about 33 and 1000 becomes 1033. In the last row 80 * (0 - 0.5) would give 70, which is held
  // at 100.
  const struct
  {
    const char* what;
    ePlayerRating before;
    int level;
    eGameEnd end;
    bool helped;
    ePlayerRating after;
  } cases[] = {
    // The first game weighs 80: even odds give or take 40.
    { "a first win at even odds", { 1000, 0 }, 1000, eGameEnd::Won, false, { 1040, 1 } },
    { "a first loss at even odds", { 1000, 0 }, 1000, eGameEnd::Lost, false, { 960, 1 } },
    { "a draw at even odds", { 1000, 0 }, 1000, eGameEnd::Drawn, false, { 1000, 1 } },
    // 400 below a level expects 1/11 of a point: a draw still gains.
    { "a draw far above oneself", { 1000, 0 }, 1400, eGameEnd::Drawn, false, { 1033, 1 } },
    { "a win 400 above", { 1000, 0 }, 1400, eGameEnd::Won, false, { 1073, 1 } },
    // After ten games K is 40, after thirty 20, from forty on 16.
    { "K 40 after ten games", { 1500, 10 }, 1500, eGameEnd::Won, false, { 1520, 11 } },
    { "K 20 after thirty", { 1500, 30 }, 1500, eGameEnd::Lost, false, { 1490, 31 } },
    { "K 16 from forty on", { 1500, 200 }, 1500, eGameEnd::Won, false, { 1508, 201 } },
    { "resigning is a loss", { 1500, 30 }, 1500, eGameEnd::Resigned, false, { 1490, 31 } },
    { "losing on time is a loss", { 1500, 30 }, 1500, eGameEnd::LostOnTime, false, { 1490, 31 } },
    { "an abandoned game does not count", { 1500, 30 }, 1500, eGameEnd::Abandoned, false, { 1500, 30 } },
    { "a game with a takeback or hint does not count", { 1500, 30 }, 900, eGameEnd::Won, true, { 1500, 30 } },
    { "the rating never falls below 100", { 110, 0 }, 110, eGameEnd::Lost, false, { 100, 1 } },
  };
  for(const auto& c : cases)
  {
    // The level's rating stands in for the opponent's. A game that does not count leaves the
    // number of games unchanged too, so K does not shrink for it.
    const ePlayerRating after = RatedAfter(c.before, c.level, c.end, c.helped);
    EXPECT_EQ(after.rating, c.after.rating) << c.what;
    EXPECT_EQ(after.games, c.after.games) << c.what;
  }
}

TEST(PlayerRating, ProvisionalForTheFirstGames)
{
  const ePlayerRating start;
  EXPECT_EQ(start.rating, PlayerRatingStart);
  EXPECT_EQ(RatingText(start), "you 1000?");
  // Both sides of the limit: the question mark is still there one game before ProvisionalGames and
  // gone on reaching it.
  EXPECT_EQ(RatingText({ 1234, ProvisionalGames - 1 }), "you 1234?");
  EXPECT_EQ(RatingText({ 1234, ProvisionalGames }), "you 1234");
  // K may stay level from one game to the next but must not grow.
  for(int games = 1; games < 100; ++games)
    EXPECT_LE(RatingK(games), RatingK(games - 1)) << games;
}

using PlayerRatingFile = ScratchFolder;

TEST_F(PlayerRatingFile, RoundTripsAndReadsTheOtherCopyWhenOneIsDamaged)
{
  const std::string name = "rating.txt";
  EXPECT_EQ(LoadPlayerRating(name).games, 0) << "no file yet: the provisional start";
  const ePlayerRating kept = { 1437, 23 };
  // An empty string means stored; otherwise the text says what went wrong.
  ASSERT_EQ(StorePlayerRating(name, kept), "");
  EXPECT_EQ(LoadPlayerRating(name).rating, 1437);
  EXPECT_EQ(LoadPlayerRating(name).games, 23);

  const std::string whole = Read(name);
  // The third text has 1937 for 1437 but keeps the old check line, so only the check can tell that
  // it is wrong.
  const std::string damages[] = {
    "",                                            // emptied
    whole.substr(0, whole.size() / 2),             // torn
    "rating: 1937\ngames: 23\n" + whole.substr(whole.find("check")), // a digit changed
    whole + "rating: 9000\n",                      // something added
    std::string(40, '\0'),                         // zeroed blocks
  };
  for(const std::string& damage : damages)
  {
    // Only the main file is damaged at this point, so the right values can come only from the
    // backup.
    Write(name, damage);
    const ePlayerRating read = LoadPlayerRating(name);
    EXPECT_EQ(read.rating, 1437) << damage;
    EXPECT_EQ(read.games, 23) << damage;
    Write(PlayerRatingBackup(name), damage);
    EXPECT_EQ(LoadPlayerRating(name).rating, PlayerRatingStart) << "both damaged: " << damage;
    // Storing has to renew both copies, since the next pass damages the main file and counts on a
    // good backup.
    ASSERT_EQ(StorePlayerRating(name, kept), "");
  }
  ePlayerRating untouched = kept;
  // A refused text must leave the caller's rating as it was, not half filled in.
  EXPECT_FALSE(ParsePlayerRating("rating: -5\ngames: 1\ncheck: 1\n", untouched));
  EXPECT_EQ(untouched.rating, 1437);
}

TEST_F(PlayerRatingFile, AFolderThatCannotBeWrittenIsSaid)
{
  const std::string why = StorePlayerRating("missing-folder/rating.txt", { 1200, 3 });
  EXPECT_NE(why.find("missing-folder/rating.txt"), std::string::npos) << why;
}

} // namespace
