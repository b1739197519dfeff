/*
 * Checks, on fixed strings and without starting an engine, the functions that read the engine's
 * replies: words, target squares, promotions and draw reasons. A failed case prints its input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine_text.h"

namespace
{

using Words = std::vector<std::string>;

TEST(ReplyWords, OneLineRepliesSplitIntoWordsUnlessTheyReportAFault)
{
  const struct
  {
    const char* reply;
    Words words;
  } cases[] = {
    { "e2e3 e2e4\n", { "e2e3", "e2e4" } },
    { "\n", {} },
    { "", {} },
    { "e4  e5 Nf3\n", { "e4", "e5", "Nf3" } },
    { "e2e5: illegal move\n", {} },
    { "Unknown command: legalmoves\n", {} },
  };
  for(const auto& c : cases)
    EXPECT_EQ(WordsOfReply(c.reply), c.words) << c.reply;
}

TEST(ReplyWords, TargetsAndPromotionsOfLegalMoves)
{
  // The fifth letter marks a promotion. The pawn has such moves to d8 and e8 but none to f8, so
  // e7f8 is no promotion.
  const Words pawn = { "e7d8q", "e7d8r", "e7e8b", "e7e8n", "e7e8q", "e7e8r" };
  EXPECT_EQ(TargetsOfMoves({ "e2e3", "e2e4" }), "e3e4");
  EXPECT_EQ(TargetsOfMoves({}), "");
  // "x" is too short to hold a target square and adds nothing, leaving g1 alone.
  EXPECT_EQ(TargetsOfMoves({ "e1g1", "x" }), "g1");
  const struct
  {
    Words moves;
    const char* move;
    bool promotion;
  } cases[] = {
    { pawn, "e7e8", true }, { pawn, "e7d8", true }, { pawn, "e7f8", false },
    { { "e7e8" }, "e7e8", false }, // a rook's move to the last rank
    { {}, "e7e8", false },
  };
  for(const auto& c : cases)
    EXPECT_EQ(PromotionAmong(c.moves, c.move), c.promotion) << c.move;
}

TEST(ReplyWords, DrawReasons)
{
  // A reply that gives no reason yields an empty string; the line breaks are part of the expected
  // text.
  const struct
  {
    const char* reply;
    const char* reason;
  } cases[] = {
    { "draw\n", "" },
    { "outcome draw by repetition\n", "threefold\nrepetition" },
    { "outcome draw by fifty moves\n", "fifty-move\nrule" },
    { "outcome draw by insufficient material\n", "insuffi-\ncient\nmaterial" },
    { "check\n", "" },
  };
  for(const auto& c : cases)
    EXPECT_EQ(DrawReasonOfReply(c.reply), c.reason) << c.reply;
}

} // namespace
