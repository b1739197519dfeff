#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/game/game_fixture.h"
#include "tests/io/file_size_limit.h"
#include "ui/desktop.h"

// The player's files under faults: each write completes or leaves the file as it was, and
// whatever is not written or is set aside is said on screen.
namespace
{

const std::string ShortGame = SavedText("white", "easy", "e2e4 e7e5");

class PlayerFiles : public GameTest
{
protected:
  std::string MessageText() const { return Message() ? Message()->text : ""; }

  // As an installed game is run: from a folder of the player's, the pictures beside the program.
  void RunOutsideTheGamesFolder(const std::string& home)
  {
    ASSERT_EQ(std::remove("res"), 0);
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
  }
};

TEST_F(PlayerFiles, ADamagedSavedGameIsSetAsideWholeAndSaidOnScreen)
{
  // Larger than any saved game: not read in full, but kept in full.
  std::string huge(20971566, 'x');
  huge.replace(0, 8, "side: w\n");
  WriteSavedGame(huge);
  Start();
  EXPECT_TRUE(ReadSavedGame("varnok-chess.cfg.bad") == huge) << "byte for byte";
  EXPECT_TRUE(Mentions(MessageText(), "It is kept as varnok-chess.cfg.bad")) << MessageText();
  EXPECT_EQ(game->desktop->current, Message());
  EXPECT_TRUE(game->Command('u')) << "one key goes on";
  EXPECT_EQ(Message(), nullptr);
  EXPECT_EQ(game->desktop->current, game->views.board);
  Dispose();

  // A second damaged game does not replace the copy of the first.
  WriteSavedGame("colour: white\n");
  Start();
  EXPECT_TRUE(Mentions(MessageText(), "It is kept as varnok-chess.cfg.bad.2")) << MessageText();
  EXPECT_EQ(ReadSavedGame("varnok-chess.cfg.bad.2"), "colour: white\n");
  EXPECT_EQ(ReadSavedGame("varnok-chess.cfg.bad").size(), huge.size());
}

TEST_F(PlayerFiles, AReadOnlySavedGameIsNotReplacedAndQuitAsksFirst)
{
  WriteSavedGame(ShortGame);
  ASSERT_EQ(chmod(SavedGame, 0444), 0);
  Start();
  Press("g1");
  Press("f3");
  ASSERT_TRUE(WaitForPlayer());
  EXPECT_FALSE(game->Quit());
  EXPECT_TRUE(Mentions(MessageText(), "varnok-chess.cfg is read-only")) << MessageText();
  EXPECT_TRUE(game->Command('b')) << "keep playing";
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Message(), nullptr);
  EXPECT_FALSE(game->Quit());
  EXPECT_TRUE(game->Command('a')) << "quit without saving";
  EXPECT_TRUE(game->ending.quitting);
  EXPECT_TRUE(game->ending.saveSettled);
  EXPECT_EQ(ReadSavedGame(), ShortGame);
}

TEST_F(PlayerFiles, AGameThatCannotBeSavedIsNotThrownAwaySilently)
{
  // The player's folder cannot be made: "home" is a file.
  std::ofstream("a file") << "";
  RunOutsideTheGamesFolder(dir + "/a file");
  Start();
  Press("e2");
  Press("e4");
  EXPECT_FALSE(game->Quit());
  EXPECT_TRUE(Mentions(MessageText(), "This game could not be saved in " + dir + "/a file/.local/share/varnok-chess/varnok-chess.cfg: cannot make the folder")) << MessageText();
  game->Click(ePoint2(10, 10));
  EXPECT_TRUE(Playing()) << "a click is no answer";
  game->Tell("a notice");
  EXPECT_FALSE(game->Quit());
  EXPECT_TRUE(Mentions(MessageText(), "This game could not be saved")) << "in the notice's place";
  EXPECT_EQ(game->Depth(), 2u);
  EXPECT_TRUE(game->Quit()) << "asked twice, as by closing the window again";
  EXPECT_TRUE(game->ending.quitting);
}

TEST_F(PlayerFiles, AnInstalledGameKeepsThePlayersFilesInTheUsersFolder)
{
  RunOutsideTheGamesFolder(dir + "/home");
  const std::string folder = dir + "/home/.local/share/varnok-chess/";
  Start();
  Press("e2");
  Press("e4");
  ASSERT_TRUE(WaitForPlayer());
  const std::string moves = MoveList();
  EXPECT_TRUE(game->Quit());
  Dispose();
  EXPECT_EQ(ReadSavedGame((folder + SavedGame).c_str()), SavedText("white", "easy", moves));
  EXPECT_EQ(ReadSavedGame(SavedGame), "") << "nothing in the working folder";

  Start();
  EXPECT_EQ(MoveList(), moves) << "resumed";
}

TEST_F(PlayerFiles, AFinishedGameThatDoesNotFitLeavesTheRecordWholeAndIsSaid)
{
  const std::string record(4090, '\n');
  std::ofstream("varnok-chess.pgn", std::ios::binary) << record;
  WriteSavedGame(SavedText("white", "easy", ScholarsMateButOne));
  Start();
  {
    const FileSizeLimit full(record.size() + 6);
    Press("h5");
    Press("f7");
  }
  ASSERT_TRUE(game->game.Finished());
  EXPECT_EQ(ReadSavedGame("varnok-chess.pgn"), record);
  EXPECT_TRUE(Mentions(MessageText(), "The game could not be added to the record of games")) << MessageText();
  EXPECT_TRUE(game->Quit()) << "the saved game still fits";
}

} // namespace
