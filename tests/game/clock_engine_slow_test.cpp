#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine_text.h"
#include "tests/game/game_fixture.h"

// The engine on a short clock at its strongest level, against a player who answers at once:
// real searches on the real clock, each capped by its budget, and it never runs out.
namespace
{

const int64_t Base = 10000;
const int PlayerMoves = 30;

TEST_F(GameTest, TheEngineAtHardNeverRunsOutOnAShortClock)
{
  WriteSavedGame(SavedText("white", "hard", "") + "time control: " + std::to_string(Base / 1000) +
                 "\nclocks: " + std::to_string(Base) + " " + std::to_string(Base) + "\nmove times: \n");
  Start();
  ASSERT_TRUE(game->game.Timed());
  for(int move = 0; move < PlayerMoves && !game->game.Finished(); ++move)
  {
    // The first legal move, mostly quiet ones: a long game.
    const std::vector<std::string> legal = WordsOfReply(AskEngine("legalmoves"));
    ASSERT_FALSE(legal.empty());
    ASSERT_TRUE(Play().Play({ eMove::Parse(legal.front()) }));
    Play().HandToEngine();
    ASSERT_TRUE(WaitForPlayer()) << "move " << move + 1;
  }
  EXPECT_NE(game->game.result, ResultTimeLost) << game->game.outcome;
  for(size_t ply = 1; ply < game->game.clockTimes.size(); ply += 2)
    EXPECT_GT(game->game.clockTimes[ply], 0) << "the engine's move " << ply / 2 + 1;
}

} // namespace
