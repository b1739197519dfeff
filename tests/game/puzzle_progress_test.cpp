/*
 * Covers what happens around a puzzle: how its result changes rating, streak and solved set, how
 * these are stored and read back, and which puzzle comes next. Ratings are checked against the
 * game rating's own function, so the two cannot drift apart. Files are written in a scratch
 * folder, where a damaged one must be moved aside and the defaults used.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "game/player_rating.h"
#include "game/puzzle_progress.h"
#include "game/puzzle_set.h"
#include "tests/io/scratch_folder.h"

// The puzzle progress kept with the player's files, its rating moved by the Elo rule of the
// game rating, and the choice of the next puzzle.
namespace
{

using PuzzleProgress = ScratchFolder;

// A missing file gives an empty string, so a non-empty result also shows that the file is there.
std::string Contents(const std::string& name)
{
  std::ostringstream text;
  text << std::ifstream(name, std::ios::binary).rdbuf();
  return text.str();
}

TEST_F(PuzzleProgress, AfterAPuzzleTheRatingMovesByTheGameRatingsRule)
{
  const struct
  {
    int rating, played, streak, puzzleRating;
    bool solved;
  } cases[] = {
    { 1000, 0, 0, 1000, true },  { 1000, 0, 3, 1000, false }, { 1500, 40, 5, 1200, true },
    { 1500, 40, 5, 1200, false }, { 900, 12, 0, 1700, true },
  };
  for(const auto& c : cases)
  {
    ePuzzleProgress before;
    before.rating = { c.rating, c.played };
    before.streak = c.streak;
    const ePuzzleProgress after = AfterPuzzle(before, "abc", c.puzzleRating, c.solved);
    // The puzzle's rating takes the place of the opponent's level. The first case goes from 1000
    // to 1040 with a streak of 1; the second, lost, goes to 960 and its streak of 3 drops to 0.
    const ePlayerRating expected =
      RatedAfter(before.rating, c.puzzleRating, c.solved ? eGameEnd::Won : eGameEnd::Lost, false);
    EXPECT_EQ(after.rating.rating, expected.rating) << c.rating << " " << c.solved;
    EXPECT_EQ(after.rating.games, c.played + 1);
    // This holds only while a win is worth at least a point after rounding. The smallest gain here
    // is 1500 against 1200 at K 16, about 2 points.
    EXPECT_EQ(c.solved, after.rating.rating > c.rating) << "a solved puzzle raises it, a lost one lowers it";
    EXPECT_EQ(after.streak, c.solved ? c.streak + 1 : 0);
    EXPECT_EQ(after.solved.count("abc"), c.solved ? 1u : 0u);
  }
  // K shrinks with the puzzles played: the same result moves a settled rating less.
  ePuzzleProgress fresh, settled;
  // Both start at 1000 against a puzzle of 1000: with K 80 the fresh one reaches 1040, with K 16
  // the settled one 1008.
  settled.rating.games = 60;
  EXPECT_GT(AfterPuzzle(fresh, "x", 1000, true).rating.rating, AfterPuzzle(settled, "x", 1000, true).rating.rating);
}

TEST_F(PuzzleProgress, TheFileRoundTripsAndADamagedOneIsSetAside)
{
  ePuzzleProgress progress;
  progress.rating = { 1234, 17 };
  progress.streak = 2;
  progress.solved = { "p3idS", "Ags3b", "8w9HC" };
  EXPECT_EQ(StorePuzzleProgress("progress.txt", progress), "");
  const ePuzzleProgressFile read = LoadPuzzleProgress("progress.txt");
  EXPECT_EQ(read.notice, "");
  EXPECT_EQ(read.progress.rating.rating, 1234);
  EXPECT_EQ(read.progress.rating.games, 17);
  EXPECT_EQ(read.progress.streak, 2);
  EXPECT_EQ(read.progress.solved, progress.solved);

  // No file is the normal first visit, so it gives the defaults without a notice, unlike a damaged
  // file.
  const ePuzzleProgressFile none = LoadPuzzleProgress("none.txt");
  EXPECT_EQ(none.notice, "");
  EXPECT_EQ(none.progress.rating.rating, PlayerRatingStart);
  EXPECT_TRUE(none.progress.solved.empty());

  const std::string whole = PuzzleProgressText(progress);
  const std::string damaged[] = {
    whole.substr(0, whole.size() / 2),           // torn
    "rating: -5\nplayed: 1\nstreak: 0\nsolved:\n", // out of range
    whole + "extra\n",                           // something added
    std::string("\0\1\2", 3),
  };
  for(const std::string& text : damaged)
  {
    std::ofstream("progress.txt", std::ios::binary | std::ios::trunc) << text;
    const ePuzzleProgressFile file = LoadPuzzleProgress("progress.txt");
    EXPECT_NE(file.notice, "") << text;
    // Storing may go on because the damaged file has been moved away and cannot be overwritten.
    EXPECT_TRUE(file.storeAllowed);
    EXPECT_EQ(file.progress.rating.rating, PlayerRatingStart) << text;
    struct stat info;
    EXPECT_NE(stat("progress.txt", &info), 0) << "moved out of the way";
    EXPECT_NE(Contents("progress.txt.bad"), "") << "the damaged copy is kept";
    // Removed so that the next pass cannot meet its check with this pass's copy.
    std::remove("progress.txt.bad");
  }
}

TEST_F(PuzzleProgress, SolvedPuzzlesAreNotOfferedBeforeTheOthers)
{
  // The rows are deliberately not in order of rating, so a choice by file order would give a
  // different answer from a choice by nearness.
  const std::vector<PuzzleRow> rows = ReadPuzzleRows(
    "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags\n"
    "low,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,800,80,0,0,short,,\n"
    "near,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,1050,80,0,0,short,,\n"
    "bad row\n"
    "high,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,1600,80,0,0,short,,\n"
    "mid,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,1000,80,0,0,short,,\n");
  ASSERT_EQ(rows.size(), 4u) << "the header and the bad row skipped";
  EXPECT_EQ(ReadPuzzleRows("x\nlow,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,800,80,0,0,short,,\ncut,8/8", true).size(), 1u)
    << "a text cut by the cap loses its partial last line";

  // Distances from 1000 are mid 0, near 50, low 200 and high 600. With mid solved and near tried,
  // low wins over high by 200 to 600. In the fourth case high is the furthest, yet it is offered
  // because the other three are solved.
  const struct
  {
    std::set<std::string> solved, tried;
    const char* offered;
  } cases[] = {
    { {}, {}, "mid" },                                   // the nearest
    { { "mid" }, {}, "near" },                           // solved ones wait
    { { "mid" }, { "near" }, "low" },                    // so do those tried this time
    { { "mid", "near", "low" }, { "high" }, "high" },    // tried but unsolved before solved
    { { "mid", "near", "low", "high" }, {}, "mid" },     // all solved: the nearest again
  };
  for(const auto& c : cases)
  {
    const size_t next = NextPuzzle(rows, 1000, c.solved, c.tried);
    // The result is an index into the rows, so it is checked before it is used.
    ASSERT_LT(next, rows.size());
    EXPECT_EQ(rows[next].id, c.offered);
  }
  // For an empty list 0 equals the size and is no valid index; a caller has to compare before
  // using it.
  EXPECT_EQ(NextPuzzle({}, 1000, {}, {}), 0u) << "none to offer";
}

TEST_F(PuzzleProgress, ThePlayersOwnFileJoinsTheShippedOnes)
{
  // Counting with a missing file first gives the number of shipped puzzles, so the test does not
  // depend on how many there are.
  const size_t shipped = LoadPuzzles("missing.csv").size();
  std::ofstream("own.csv", std::ios::binary) << "own1,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,1000,80,0,0,short,,\n";
  const std::vector<PuzzleRow> rows = LoadPuzzles("own.csv");
  ASSERT_EQ(rows.size(), shipped + 1);
  // The player's rows come after the shipped ones.
  EXPECT_EQ(rows.back().id, "own1");
}

} // namespace
