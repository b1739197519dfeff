#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "tests/game/game_fixture.h"
#include "ui/desktop.h"

// Two copies of the game on one player folder: the first keeps it, the second says so and
// plays, if the player wants, without touching anything of the first's.
namespace
{

const char* const Record = "varnok-chess.pgn";
const std::string FirstGame = SavedText("white", "normal", "e2e4 e7e5 g1f3");

std::string Flat(std::string text)
{
  for(char& c : text)
    c = c == '\n' ? ' ' : c;
  return text;
}

bool Exists(const char* name)
{
  struct stat info;
  return stat(name, &info) == 0;
}

class SecondCopy : public GameTest
{
protected:
  void TearDown() override
  {
    if(second)
    {
      // As Dispose: the engine's tables stay up for the next test.
      second->stage = eGame::StageSplash;
      delete second;
    }
    GameTest::TearDown();
  }

  void StartSecond()
  {
    second = new eGame;
    for(int i = 0; i < 1000 && second->stage != eGame::StagePlay; ++i)
    {
      second->Update();
      second->desktop->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(second->stage, eGame::StagePlay);
  }

  eGame* second = nullptr;
};

TEST_F(SecondCopy, PlaysWithoutSavingAndLeavesTheFirstsFilesAlone)
{
  WriteSavedGame(FirstGame);
  Start();
  const std::string firstMoves = game->moveList;
  // A damaged copy would be set aside by a first copy: the second leaves the file as it is too.
  WriteSavedGame("side: purple\n");
  StartSecond();
  ASSERT_NE(second->message, nullptr);
  EXPECT_NE(Flat(second->message->text).find("Another copy of Varnok Chess is playing"), std::string::npos)
    << second->message->text;
  EXPECT_TRUE(second->Command('a')) << "play without saving";
  EXPECT_EQ(second->stage, eGame::StagePlay);
  EXPECT_EQ(second->message, nullptr);
  EXPECT_NE(second->Store().find("another copy of the game"), std::string::npos);
  EXPECT_NE(second->AddToRecord("[Result \"*\"]\n\n*\n\n"), "");
  EXPECT_TRUE(second->Quit()) << "no question: the player chose to play so";
  delete second;
  second = nullptr;
  EXPECT_EQ(ReadSavedGame(), "side: purple\n") << "not set aside, not replaced";
  EXPECT_FALSE(Exists("varnok-chess.cfg.bad"));
  EXPECT_FALSE(Exists(Record));

  EXPECT_TRUE(game->Quit());
  EXPECT_EQ(ReadSavedGame(), SavedText("white", "normal", firstMoves)) << "the first copy saves as ever";
}

TEST_F(SecondCopy, AnyOtherKeyQuitsAndTheFolderIsFreeOnceTheFirstEnds)
{
  WriteSavedGame(FirstGame);
  Start();
  StartSecond();
  EXPECT_TRUE(second->Command('b'));
  EXPECT_EQ(second->stage, eGame::StageQuit);
  EXPECT_FALSE(second->Update()) << "the program ends";
  delete second;
  second = nullptr;
  EXPECT_EQ(ReadSavedGame(), FirstGame);

  Dispose();
  StartSecond();
  EXPECT_EQ(second->message, nullptr) << "the first copy's end let go of the folder";
  EXPECT_FALSE(second->otherCopy);
}

} // namespace
