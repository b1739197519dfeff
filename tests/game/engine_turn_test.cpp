#include <gtest/gtest.h>

#include <string>

#include "engine/protocol/engine_front.h"
#include "game/engine_text.h"
#include "game/game_menu.h"
#include "tests/game/game_fixture.h"
#include "tests/protocol/answer_of_copy.h"
#include "ui/menu.h"

namespace
{

// Out of the book, so that every level searches; the engine (black) has the move.
const char* const OutOfBook = "a2a3 h7h6 h2h4 a7a6 b2b4 g7g5 c2c3";

class EngineTurn : public GameTest
{
protected:
  // Starts the saved game at the level; the engine's move is about to be searched.
  void StartAt(const char* level)
  {
    WriteSavedGame(SavedText("white", level, OutOfBook));
    Start();
    ASSERT_EQ(game->moveState, eGame::EngineThinking);
  }

  // What one blocking search, from the engine as it is now, chooses.
  std::string BlockingChoice()
  {
    return AnswerOfCopy([this] {
      std::string move, reply;
      EngineChoice(game->difficulty, game->plyCount, move, reply);
      return move;
    });
  }

  // Runs passes until the engine's move is chosen and on show; false if it never was.
  bool WaitForEngineMove()
  {
    for(int i = 0; i < 60000 && game->moveState == eGame::EngineThinking; ++i)
    {
      Pass();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return game->moveState == eGame::EngineShowFrom;
  }

  std::string LastMove() const { return game->moveList.substr(game->moveList.rfind(' ') + 1); }

  // Passes until the search runs behind the frames.
  void PassUntilSearching()
  {
    std::string reply;
    for(int i = 0; i < 3 && poll_engine_reply(reply) != EngineWork::Running; ++i)
      Pass();
  }
};

TEST_F(EngineTurn, TheMoveBetweenFramesIsTheBlockingSearchsMove)
{
  for(const char* level : { "easy", "normal", "beginner", "novice", "casual" })
  {
    StartAt(level);
    const std::string expected = BlockingChoice();
    ASSERT_TRUE(WaitForEngineMove()) << level;
    EXPECT_EQ(std::string(game->engineMove), expected) << level;
    Dispose();
  }
}

TEST_F(EngineTurn, KeysAreHandledWhileTheEngineThinks)
{
  StartAt("normal");
  const std::string expected = BlockingChoice();
  PassUntilSearching();
  std::string reply;
  ASSERT_EQ(poll_engine_reply(reply), EngineWork::Running);
  // The menu opens and its highlight moves at once; closing it leaves the search alone.
  EXPECT_TRUE(game->Command('f'));
  ASSERT_NE(game->menu, nullptr);
  const int first = game->menu->choice;
  game->Command('d');
  EXPECT_NE(game->menu->choice, first);
  Pass();
  game->Command('b');
  EXPECT_EQ(game->menu, nullptr);
  EXPECT_EQ(StatusBottom(), "thinking");
  EXPECT_EQ(game->moveState, eGame::EngineThinking);
  ASSERT_TRUE(WaitForPlayer());
  EXPECT_EQ(LastMove(), expected);
}

// A menu choice that needs the engine stops its search: the choice meant the move is not wanted.
TEST_F(EngineTurn, ResigningOrQuittingMidSearchStopsIt)
{
  const struct
  {
    const char* choice;
    bool loopGoesOn;
  } choices[] = { { "rs", true }, { "q", false } };
  for(const auto& c : choices)
  {
    StartAt("normal");
    const std::string moves = game->moveList;
    PassUntilSearching();
    game->Command('f');
    ASSERT_NE(game->menu, nullptr);
    ActOnMenuChoice(*game, c.choice);
    if(game->menu)
      ActOnMenuChoice(*game, "yes"); // the question before resigning
    EXPECT_EQ(game->Update(), c.loopGoesOn) << c.choice;
    std::string reply;
    stop_engine_reply(); // as the end of the program does
    EXPECT_EQ(poll_engine_reply(reply), EngineWork::Idle) << c.choice;
    if(c.loopGoesOn)
    {
      EXPECT_TRUE(game->Finished());
      EXPECT_TRUE(WaitForPlayer());
      Pass();
      EXPECT_EQ(poll_engine_reply(reply), EngineWork::Idle) << "no search for a finished game";
    }
    EXPECT_EQ(game->moveList, moves) << c.choice;
    Dispose();
  }
}

} // namespace
