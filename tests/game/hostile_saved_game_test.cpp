/*
 * Puts pipes, links and folders where the game expects its files, starts the game on them, and
 * checks both what the player is told and what is left in the folder. What is no regular file is
 * moved aside, which makes room for a new saved game. A link to a readable file is played from,
 * but storing over it is refused and Quit returns false.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/game/game_fixture.h"

// What a hostile or unlucky folder puts under the saved game's and the record's names: the game
// starts without hanging, names what it found, and writes through no link.
namespace
{

const std::string Target = "target";

// Messages are wrapped into lines, so a phrase can be split by a line break; with spaces instead,
// a search finds it wherever it wrapped.
std::string Flat(std::string text)
{
  for(char& c : text)
    c = c == '\n' ? ' ' : c;
  return text;
}

bool IsLink(const char* name)
{
  // lstat looks at the link itself, where stat would follow it and describe the target.
  struct stat info;
  return lstat(name, &info) == 0 && S_ISLNK(info.st_mode);
}

using HostileSavedGame = GameTest;

TEST_F(HostileSavedGame, NoRegularFileIsNamedAndSetAside)
{
  const struct
  {
    const char* what;
    int (*make)();
    const char* said;
  } cases[] = {
    { "a named pipe without a writer", [] { return mkfifo(SavedGame, 0600); }, "it is a named pipe" },
    { "a link to an endless device", [] { return symlink("/dev/zero", SavedGame); }, "it is a device" },
    { "a folder", [] { return mkdir(SavedGame, 0700); }, "it is a folder" },
  };
  for(const auto& c : cases)
  {
    ASSERT_EQ(c.make(), 0) << c.what;
    Start();
    const std::string said = Message() ? Flat(Message()->text) : "";
    EXPECT_NE(said.find(std::string("could not be read (") + c.said + ", not a regular file). It is kept as "
                        "varnok-chess.cfg.bad"),
              std::string::npos)
      << c.what << ": " << said;
    EXPECT_TRUE(game->Quit()) << c.what << ": the new game is stored in its place";
    Dispose();
    EXPECT_EQ(ReadSavedGame(), SavedText("white", "easy", "")) << c.what;
    // The thing set aside may be a pipe, a link or a folder, hence rm -rf; the next case needs
    // both names free.
    ASSERT_EQ(std::system("rm -rf varnok-chess.cfg.bad varnok-chess.cfg"), 0);
  }
}

TEST_F(HostileSavedGame, ALinkIsReadButNeverWrittenThrough)
{
  const std::string kept = SavedText("white", "easy", ScholarsMateButOne);
  Write(Target, kept);
  ASSERT_EQ(symlink(Target.c_str(), SavedGame), 0);
  Write("record", "");
  ASSERT_EQ(symlink("record", "varnok-chess.pgn"), 0);
  Start();
  EXPECT_EQ(MoveList(), ScholarsMateButOne) << "read through the link";
  Press("h5");
  Press("f7");
  ASSERT_TRUE(game->game.Finished());
  ASSERT_NE(Message(), nullptr);
  EXPECT_NE(Flat(Message()->text).find("varnok-chess.pgn is a symbolic link, so it was not added to"),
            std::string::npos)
    << Message()->text;
  // Closes the message about the record, so the one read after Quit is about the saved game.
  game->Command('a');
  EXPECT_FALSE(game->Quit());
  EXPECT_NE(Flat(Message()->text).find("varnok-chess.cfg is a symbolic link, so it was not replaced"),
            std::string::npos)
    << Message()->text;
  EXPECT_EQ(Read(Target), kept);
  EXPECT_EQ(Read("record"), "");
  EXPECT_TRUE(IsLink(SavedGame));
  EXPECT_TRUE(IsLink("varnok-chess.pgn"));
}

} // namespace
