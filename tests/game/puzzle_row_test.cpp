/*
 * Checks the reader of one comma-separated puzzle line: a full row is split into its fields, a
 * malformed one gives no result at all, and missing columns at the end are tolerated.
 */
#include "game/puzzle_row.h"

#include <gtest/gtest.h>

namespace {

TEST(PuzzleRow, ReadsALichessRow) {
  // The line ends in a carriage return, as a file with CRLF endings would leave it. It must not
  // end up in the last field, the opening tags.
  const auto row = read_puzzle_row(
      "00sHx,q3k1nr/1pp1nQpp/3p4/1P2p3/4P3/B1PP1b2/B5PP/5K2 b k - 0 17,e8d7 a2e6 d7d8 f7f8,1760,80,83,72,"
      "mate mateIn2 middlegame short,https://lichess.org/yyznGmXs/black#34,Italian_Game Italian_Game_Classical_Variation\r");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->id, "00sHx");
  EXPECT_EQ(row->fen, "q3k1nr/1pp1nQpp/3p4/1P2p3/4P3/B1PP1b2/B5PP/5K2 b k - 0 17");
  EXPECT_EQ(row->moves, (std::vector<std::string>{"e8d7", "a2e6", "d7d8", "f7f8"}));
  EXPECT_EQ(row->rating, 1760);
  EXPECT_EQ(row->themes, (std::vector<std::string>{"mate", "mateIn2", "middlegame", "short"}));
  EXPECT_EQ(row->openingTags, "Italian_Game Italian_Game_Classical_Variation");
}

TEST(PuzzleRow, RefusesWhatIsNoPuzzle) {
  // The header has to be refused by its contents, since it has as many columns as a full row.
  const char* const lines[] = {
      "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags",
      "",
      "a,8/8/8/8/8/8/8/K6k w - -,a1a2,1500,0,0,0,x,,",           // the opponent's move alone
      "a,8/8/8/8/8/8/8/K6k w - -,a1a2 h1z9,1500,0,0,0,x,,",      // no coordinate move
      "a,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,fast,0,0,0,x,,",      // no rating
      "a,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,1500",                // too few columns
      "a,8/8/8/8/8/8/8/K6k w - -,a7a8k h1h2,1500,0,0,0,x,,",     // no such promotion
  };
  for (const char* line : lines) EXPECT_FALSE(read_puzzle_row(line)) << line;
}

TEST(PuzzleRow, LaterColumnsMayBeMissing) {
  // Eight columns, up to the themes, are enough, while the row with four is refused above.
  const auto row = read_puzzle_row("a,8/8/8/8/8/8/8/K6k w - -,a1a2 h1h2,900,0,0,0,endgame");
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->openingTags.empty());
}

}  // namespace
