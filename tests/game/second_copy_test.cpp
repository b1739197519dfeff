/*
 * Runs two shells in one process over one scratch folder and reads the files back to see which of
 * them wrote. Start brings up the fixture's game first, so that it holds the folder; StartSecond
 * then makes the other, which meets a folder already taken. Keys answer the second shell's
 * question, and the files are read once it has acted or been deleted.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "game/game_settings.h"
#include "game/pgn_record.h"
#include "game/settings_file.h"
#include "tests/game/game_fixture.h"
#include "ui/desktop.h"

// Two copies of the game on one player folder: the first keeps it, the second says so and
// plays, if the player wants, without touching anything of the first's.
namespace
{

const char* const Record = "varnok-chess.pgn";
const std::string FirstGame = SavedText("white", "normal", "e2e4 e7e5 g1f3");

// A message is broken into lines to fit its box; with the breaks turned to spaces a phrase is
// found wherever it was broken.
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
    // A test that deletes the second shell itself must set the pointer to null, or it would be
    // deleted again here.
    if(second)
    {
      // As Dispose: the engine's tables stay up for the next test.
      second->ending.engineRunning = false;
      delete second;
    }
    GameTest::TearDown();
  }

  void StartSecond()
  {
    second = new eShell;
    // The shell needs repeated passes before it is playing. The wait is bounded: 1000 passes of 5
    // ms, about five seconds at least, after which the assertion fails instead of hanging.
    for(int i = 0; i < 1000 && !second->playing; ++i)
    {
      second->Update();
      second->desktop->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(second->playing);
  }

  eShell* second = nullptr;
};

TEST_F(SecondCopy, PlaysWithoutSavingAndLeavesTheFirstsFilesAlone)
{
  WriteSavedGame(FirstGame);
  Start();
  // Taken before the file is overwritten below: the first copy must store these moves at its own
  // Quit, over the damaged text.
  const std::string firstMoves = MoveList();
  // A damaged copy would be set aside by a first copy: the second leaves the file as it is too.
  WriteSavedGame("side: purple\n");
  StartSecond();
  ASSERT_NE(Message(second), nullptr);
  EXPECT_NE(Flat(Message(second)->text).find("Another copy of Varnok Chess is playing"), std::string::npos)
    << Message(second)->text;
  EXPECT_TRUE(second->Command('a')) << "play without saving";
  EXPECT_TRUE(second->playing && !second->ending.quitting);
  EXPECT_EQ(Message(second), nullptr);
  EXPECT_NE(second->Store().find("another copy of the game"), std::string::npos);
  // The record refuses the game too: a text that is not empty is the reason, and no record file
  // may appear.
  EXPECT_NE(AddToRecord(*second, "[Result \"*\"]\n\n*\n\n"), "");
  EXPECT_TRUE(second->Quit()) << "no question: the player chose to play so";
  delete second;
  second = nullptr;
  EXPECT_EQ(ReadSavedGame(), "side: purple\n") << "not set aside, not replaced";
  EXPECT_FALSE(Exists("varnok-chess.cfg.bad"));
  EXPECT_FALSE(Exists(Record));

  EXPECT_TRUE(game->Quit());
  EXPECT_EQ(ReadSavedGame(), SavedText("white", "normal", firstMoves)) << "the first copy saves as ever";
}

TEST_F(SecondCopy, LeavesDamagedSettingsInPlaceSaysSoAfterTheQuestionAndKeepsNone)
{
  Start();
  const std::string damaged = "sound: off\nvolume: loud\n";
  Write(SettingsName, damaged);
  StartSecond();
  // The first line, "sound: off", is good and counts although "volume: loud" after it is not.
  EXPECT_FALSE(second->settings.sound) << "what was understood is used";
  EXPECT_TRUE(second->Command('a')) << "play without saving";
  ASSERT_NE(Message(second), nullptr) << "the settings' notice follows the question";
  EXPECT_TRUE(Mentions(Message(second)->text, "They are left as they are and changes will not be kept."))
    << Message(second)->text;
  EXPECT_TRUE(second->Command('y'));
  second->settings.volume = 10;
  EXPECT_NE(KeepSettings(*second).find("another copy of the game"), std::string::npos);
  EXPECT_EQ(Read(SettingsName), damaged);
  EXPECT_FALSE(Exists((std::string(SettingsName) + ".bad").c_str()));
}

TEST_F(SecondCopy, AnyOtherKeyQuitsAndTheFolderIsFreeOnceTheFirstEnds)
{
  WriteSavedGame(FirstGame);
  Start();
  StartSecond();
  EXPECT_TRUE(second->Command('b'));
  EXPECT_TRUE(second->ending.quitting);
  EXPECT_FALSE(second->Update()) << "the program ends";
  delete second;
  second = nullptr;
  EXPECT_EQ(ReadSavedGame(), FirstGame);

  // The first shell must be gone before another starts, since the folder is held for as long as it
  // lives.
  Dispose();
  StartSecond();
  EXPECT_EQ(Message(second), nullptr) << "the first copy's end let go of the folder";
  EXPECT_FALSE(second->ending.otherCopy);
}

} // namespace
