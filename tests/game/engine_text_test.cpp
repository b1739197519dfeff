#include <gtest/gtest.h>

#include "game/engine_text.h"
#include "game/game.h"

TEST(EngineText, StatusWordOfMoveReply)
{
  const struct
  {
    const char* reply;
    int result;
  } cases[] = {
    { "", eGame::ResultNone },
    { "e2e5: illegal move\n", eGame::ResultNone },
    { "check\n", eGame::ResultCheck },
    { "mate\n", eGame::ResultMate },
    { "draw\n", eGame::ResultDraw },
    { "stalemate\n", eGame::ResultMate }, // "mate" is looked for first
    { "e2e5: illegal move\ncheck\n", eGame::ResultCheck },
  };
  for(const auto& c : cases)
    EXPECT_EQ(ResultOfReply(c.reply), c.result) << c.reply;
}

TEST(EngineText, PlacementOfBoardDiagram)
{
  std::string placement;
  ASSERT_TRUE(PlacementOfDiagram("+---+\n| r |\nFen is: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n",
                                 placement));
  EXPECT_EQ(placement, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");
  EXPECT_FALSE(PlacementOfDiagram("Unknown command: d\n", placement));
  EXPECT_FALSE(PlacementOfDiagram("Fen is: 8/8/8/8/8/8/8/8", placement));
}

TEST(EngineText, BestMoveOfSearchReply)
{
  const struct
  {
    const char* reply;
    bool found;
    const char* move;
  } cases[] = {
    { "info depth 1\ninfo depth 2\nbestmove e2e4 ponder e7e5\n", true, "e2e4" },
    { "bestmove e7e8q\n", true, "e7e8q" },
    { "bestmove g1f3", false, "" },
    { "Unknown command: go\n", false, "" },
    { "", false, "" },
    { "bestmove \n", false, "" },
  };
  for(const auto& c : cases)
  {
    std::string move;
    EXPECT_EQ(BestMoveOfReply(c.reply, move), c.found) << c.reply;
    if(c.found)
    {
      EXPECT_EQ(move, c.move);
    }
  }
}

TEST(EngineText, SearchDepthFollowsDifficultyAfterTenPlies)
{
  const struct
  {
    int plies;
    int difficulty;
    const char* command;
  } cases[] = {
    { 0, 1, "go" },           { 10, 2, "go" },          { 11, 0, "go depth 2" },
    { 11, 1, "go depth 5" },  { 40, 2, "go depth 10" },
  };
  for(const auto& c : cases)
    EXPECT_EQ(GoCommand(c.plies, c.difficulty), c.command) << c.plies << " " << c.difficulty;
}

TEST(EngineText, LegalMoveCountOfPerftReply)
{
  int count = -1;
  ASSERT_TRUE(LegalMoveCount("\nNodes 20\nTime (ms) 0\nNodes/second 0\n", count));
  EXPECT_EQ(count, 20);
  ASSERT_TRUE(LegalMoveCount("\nNodes 0\nTime (ms) 0\nNodes/second 0\n", count));
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(LegalMoveCount("Unknown command: perft\n", count));
}
