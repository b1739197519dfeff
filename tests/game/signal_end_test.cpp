#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "game/game_shutdown.h"
#include "tests/game/game_fixture.h"

// The system ends the game (SIGTERM, SIGHUP): nobody is there to answer, so the game is
// stored where it can be and stderr says where, or where nothing could be written.
namespace
{

const std::string Kept = SavedText("black", "hard", "e2e4");
const char* const UsersSavedGame = "home/.local/share/varnok-chess/varnok-chess.cfg";

class SignalEnd : public GameTest
{
protected:
  // A game with a move of the player's, in a folder whose saved game the player made read-only.
  void StartWhereItCannotBeStored(const std::string& home)
  {
    WriteSavedGame(Kept);
    ASSERT_EQ(chmod(SavedGame, 0444), 0);
    setenv("HOME", (dir + "/" + home).c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    Start();
    ASSERT_TRUE(WaitForPlayer());
    Press("d7");
    Press("d5");
    ASSERT_TRUE(WaitForPlayer());
  }

  // Ends the game as on a signal; what it said on stderr.
  std::string EndOnSignal()
  {
    testing::internal::CaptureStderr();
    ::EndOnSignal(*game);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(game->ending.quitting);
    EXPECT_FALSE(game->Update()) << "the program ends";
    return said;
  }
};

TEST_F(SignalEnd, AGameThatCannotBeStoredInPlaceGoesToTheUsersFolder)
{
  StartWhereItCannotBeStored("home");
  ASSERT_FALSE(game->Quit());
  ASSERT_NE(Message(), nullptr) << "a player is asked";
  const std::string moves = MoveList();
  const std::string said = EndOnSignal();
  EXPECT_NE(said.find(std::string("it is saved as ") + dir + "/" + UsersSavedGame + " instead"), std::string::npos)
    << said;
  EXPECT_EQ(ReadSavedGame(), Kept);
  EXPECT_EQ(ReadSavedGame(UsersSavedGame), SavedText("black", "hard", moves));
}

TEST_F(SignalEnd, WhereNothingCanBeWrittenStderrSaysSo)
{
  Write("file", "");
  StartWhereItCannotBeStored("file");
  const std::string said = EndOnSignal();
  EXPECT_NE(said.find("this game could not be saved anywhere: not as varnok-chess.cfg (varnok-chess.cfg is read-only"),
            std::string::npos)
    << said;
  EXPECT_NE(said.find("nor in the user's folder " + dir + "/file/.local/share/varnok-chess/ (cannot make the folder"),
            std::string::npos)
    << said;
  EXPECT_EQ(ReadSavedGame(), Kept);
}

TEST_F(SignalEnd, AGameThatCanBeStoredIsStoredInPlace)
{
  Start();
  Press("e2");
  Press("e4");
  ASSERT_TRUE(WaitForPlayer());
  const std::string moves = MoveList();
  EXPECT_EQ(EndOnSignal(), "");
  EXPECT_EQ(ReadSavedGame(), SavedText("white", "easy", moves));
}

} // namespace
