/*
 * Reads fixed engine replies through the parsing functions and checks the result, the words, the
 * placement or the move they give, then checks how a difficulty becomes a question for the engine.
 * The parsing tests work on plain strings and need no engine. The last test does: it starts one
 * and sets a position before EngineChoice asks for a move, and tells a book answer from a search
 * by how the reply begins.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "engine/protocol/engine_front.h"
#include "game/difficulty.h"
#include "game/engine_text.h"

// The outcome reply decides whether the game is over; the move reply can only add a check. So
// "draw" with "outcome none" gives ResultNone, and when the outcome command is unknown to the
// engine the "check" still counts, with no words to show.
TEST(EngineText, ResultOfMoveAndOutcome)
{
  const struct
  {
    const char* moveReply;
    const char* outcomeReply;
    int result;
    const char* words;
  } cases[] = {
    { "", "outcome none\n", ResultNone, "" },
    { "check\n", "outcome none\n", ResultCheck, "" },
    { "mate\n", "outcome checkmate\n", ResultMate, "checkmate" },
    { "", "outcome stalemate\n", ResultStalemate, "stalemate" },
    // The search's first-repetition "draw" ends nothing by itself.
    { "draw\n", "outcome none\n", ResultNone, "" },
    { "draw\n", "outcome draw by repetition\n", ResultDraw, "draw by repetition" },
    { "", "outcome draw by fifty moves\n", ResultDraw, "draw by fifty moves" },
    { "", "outcome draw by insufficient material\n", ResultDraw, "draw by insufficient material" },
    { "check\n", "Unknown command: outcome\n", ResultCheck, "" },
  };
  for(const auto& c : cases)
  {
    EXPECT_EQ(ResultOfMove(c.moveReply, c.outcomeReply), c.result) << c.outcomeReply;
    EXPECT_EQ(OutcomeWords(c.outcomeReply), c.words) << c.outcomeReply;
  }
}

TEST(EngineText, PlacementOfBoardDiagram)
{
  std::string placement;
  ASSERT_TRUE(PlacementOfDiagram("+---+\n| r |\nFen is: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n",
                                 placement));
  EXPECT_EQ(placement, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");
  EXPECT_FALSE(PlacementOfDiagram("Unknown command: d\n", placement));
  // All eight ranks are there, but nothing follows them, and that is refused. In the accepted
  // diagram a space and the side to move come after the placement.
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

TEST(EngineText, BookMoveOfReply)
{
  const struct
  {
    const char* reply;
    bool found;
    const char* move;
  } cases[] = {
    { "bookmove e2e4\n", true, "e2e4" },
    { "bookmove e7e8q\n", true, "e7e8q" },
    { "bookmove none\n", false, "" },
    { "Unknown command: bookmove\n", false, "" },
    { "", false, "" },
  };
  for(const auto& c : cases)
  {
    std::string move;
    EXPECT_EQ(BookMoveOfReply(c.reply, move), c.found) << c.reply;
    if(c.found)
    {
      EXPECT_EQ(move, c.move);
    }
  }
}

TEST(EngineText, SearchDepthFollowsDifficultyFromTheFirstMove)
{
  const char* const commands[] = { "go depth 2", "go depth 5", "go depth 10", "go elo 150", "go elo 400",
                                   "go elo 625", "go elo 900", "go elo 1075", "go depth 3", "go depth 4",
                                   "go depth 6", "go depth 7", "go depth 8", "go depth 9", "go elo 750",
                                   "go elo 1450" };
  // The table goes by difficulty number, which is no scale of strength: number 2 asks for depth
  // 10, number 8 for depth 3. The count must match before the loop, which would otherwise read
  // past the table.
  ASSERT_EQ(DifficultyCount(), int(std::size(commands)));
  for(int difficulty = 0; difficulty < DifficultyCount(); ++difficulty)
    EXPECT_EQ(GoCommand(difficulty), commands[difficulty]);
}

// The weak levels leave the book after their first plies and think; "easy" and up keep it.
TEST(EngineText, WeakLevelsLeaveTheBookEarly)
{
  start_engine();
  AskEngine("position startpos moves e2e4 e7e5 g1f3 b8c6");
  const struct
  {
    int difficulty;
    const char* replyStart;
  } cases[] = { { 0, "bookmove " }, { 2, "bookmove " }, { 3, "info " }, { 4, "info " } };
  for(const auto& c : cases)
  {
    std::string move, reply;
    EXPECT_TRUE(EngineChoice(c.difficulty, 4, move, reply)) << c.difficulty;
    EXPECT_EQ(reply.rfind(c.replyStart, 0), 0u) << c.difficulty << ": " << reply;
  }
  // The engine still stands after four plies. Only the ply argument drops from 4 to 0, and that
  // alone brings level 3 back to the book.
  std::string move, reply;
  EXPECT_TRUE(EngineChoice(3, 0, move, reply));
  EXPECT_EQ(reply.rfind("bookmove ", 0), 0u) << reply;
}
