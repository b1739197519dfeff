/*
 * Checks where the player's files go and where the game's data is found. The folder is chosen from
 * the contents and permissions of the working folder and from two environment variables, so each
 * test sets these up before asking. An empty answer means the working folder itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "io/player_folder.h"
#include "io/resource.h"
#include "tests/io/scratch_folder.h"

namespace
{

using PlayerFolder = ScratchFolder;

// A null value removes the variable, which is not the same as setting it to an empty string.
void SetOrUnset(const char* name, const char* value)
{
  if(value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

TEST_F(PlayerFolder, FollowsTheWorkingFolderOrTheUsersDataFolder)
{
  // A marker in the working folder wins over both variables: with "res/" present and the data
  // folder set to "/data", the answer is still empty.
  const struct
  {
    const char* what;
    const char* file; // made in the working folder first, when not null
    const char* home;
    const char* dataHome;
    const char* expected;
  } cases[] = {
    { "an installed game, run from any folder", nullptr, "/home/p", nullptr, "/home/p/.local/share/varnok-chess/" },
    { "the user's data folder set", nullptr, "/home/p", "/data", "/data/varnok-chess/" },
    { "a relative data folder is ignored", nullptr, "/home/p", "data", "/home/p/.local/share/varnok-chess/" },
    { "the project tree or an unpacked bundle", "res/", "/home/p", "/data", "" },
    { "a saved game of an earlier version", "varnok-chess.cfg", "/home/p", "/data", "" },
    { "a record of games of an earlier version", "varnok-chess.pgn", "/home/p", nullptr, "" },
    { "no home at all", nullptr, nullptr, nullptr, "" },
  };
  for(const auto& c : cases)
  {
    const std::string file = c.file ? c.file : "";
    // The trailing slash marks the one row that needs a folder; the other markers are empty files,
    // as their presence is enough.
    if(file == "res/")
      ASSERT_EQ(mkdir("res", 0755), 0);
    else if(!file.empty())
      Write(file, "");
    SetOrUnset("HOME", c.home);
    SetOrUnset("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(xIo::PlayerFolder(), c.expected) << c.what;
    // The folder carries its own final slash, so the name is simply appended: "/data/" gives
    // "/data/varnok-chess/varnok-chess.cfg", and an empty folder gives the bare name.
    EXPECT_EQ(xIo::PlayerFile("varnok-chess.cfg"), std::string(c.expected) + "varnok-chess.cfg") << c.what;
    // A marker left behind would decide the rows after it.
    EXPECT_EQ(std::system("rm -rf res varnok-chess.cfg varnok-chess.pgn"), 0);
  }
}

// A packaged game runs from a folder mounted read-only; root could write a folder without
// write permission, so the check runs as an ordinary user when the tests run as root.
TEST_F(PlayerFolder, AGameFolderThatCannotBeWrittenIsNotThePlayers)
{
  // With "res" present a writable folder would be chosen, so only the missing write permission can
  // lead to the home path.
  ASSERT_EQ(mkdir("res", 0755), 0);
  ASSERT_EQ(chmod(".", 0555), 0);
  setenv("HOME", "/home/p", 1);
  unsetenv("XDG_DATA_HOME");
  // Giving up root cannot be undone, so a child does it and the test process keeps its rights.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if(child == 0)
  {
    const uid_t nobody = 65534;
    // The group goes first, since after setuid the process may no longer change it. Exit code 2
    // tells a failed switch from a wrong folder, which is 1.
    if(geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
      _exit(2);
    _exit(xIo::PlayerFolder() == "/home/p/.local/share/varnok-chess/" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(chmod(".", 0755), 0);
}

TEST_F(PlayerFolder, IsMadeWithItsParentsWhenNeeded)
{
  // Nothing here makes "home", so the call has to create each level down to "varnok-chess".
  setenv("HOME", (dir + "/home").c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(xIo::MakePlayerFolder(), "");
  EXPECT_EQ(xIo::MakePlayerFolder(), "") << "made already";
  struct stat info;
  ASSERT_EQ(stat((dir + "/home/.local/share/varnok-chess").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));

  // A regular file as the home makes the first folder below it fail, and the message names that
  // folder, ".local", rather than the full path wanted.
  Write("not a folder", "");
  setenv("HOME", (dir + "/not a folder").c_str(), 1);
  EXPECT_EQ(xIo::MakePlayerFolder(), "cannot make the folder " + dir + "/not a folder/.local: Not a directory");
}

// The pictures of a game run from another folder are found beside the program.
TEST_F(PlayerFolder, DataFilesAreFoundOutsideTheWorkingFolder)
{
  const std::string splash = xIo::Resource("res/splash.png");
  EXPECT_EQ(splash[0], '/') << splash;
  // 15 is the length of "/res/splash.png".
  EXPECT_EQ(splash.substr(splash.size() - 15), "/res/splash.png");
  EXPECT_EQ(access(splash.c_str(), R_OK), 0);
  EXPECT_STREQ(xIo::Resource("res/no such picture.png"), "res/no such picture.png") << "named plainly when missing";
}

} // namespace
