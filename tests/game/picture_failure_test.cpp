#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/game/game_fixture.h"

namespace
{

const char* const Pictures[] = { "splash.png", "chess_board.png", "chess_pieces.png", "font_monospace_14.png" };

// The game's pictures in a folder of the test's own, one of them missing or replaced.
class PictureFailure : public GameTest
{
protected:
  void UseResources(const std::string& broken, const std::string* contents)
  {
    ASSERT_EQ(std::remove("res"), 0);
    ASSERT_EQ(mkdir("res", 0755), 0);
    ASSERT_EQ(symlink((root + "/res/book").c_str(), "res/book"), 0);
    for(const char* picture : Pictures)
    {
      const std::string name = std::string("res/") + picture;
      if(picture != broken)
        ASSERT_EQ(symlink((root + "/" + name).c_str(), name.c_str()), 0);
      else if(contents)
        std::ofstream(name, std::ios::binary) << *contents;
    }
  }

  // Back to the project's pictures, when the test's own folder is in place; never
  // through the link to the project's own folder.
  void RestoreResources()
  {
    struct stat status;
    if(lstat("res", &status) != 0 || !S_ISDIR(status.st_mode))
      return;
    for(const char* picture : Pictures)
      std::remove((std::string("res/") + picture).c_str());
    std::remove("res/book");
    ASSERT_EQ(rmdir("res"), 0);
    ASSERT_EQ(symlink((root + "/res").c_str(), "res"), 0);
  }

  void TearDown() override
  {
    RestoreResources();
    GameTest::TearDown();
  }

  std::string State() const
  {
    if(game->ending.quitting)
      return "quit";
    if(!game->ending.failure.empty())
      return "failed";
    return Playing() ? "play" : "starting";
  }

  // Passes until the game starts, fails or quits.
  void Run()
  {
    game = new eShell;
    for(int i = 0; i < 1000 && State() == "starting"; ++i)
      Pass();
  }
};

TEST_F(PictureFailure, NamesTheFileAndWhyAndStoresNothing)
{
  const std::string noise(100, 'x');
  const std::string cut = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
  const struct
  {
    const char* picture;
    const std::string* contents;
    const char* failure;
    std::string stage;
  } cases[] = {
    { "chess_board.png", nullptr, "res/chess_board.png: No such file or directory", "failed" },
    { "splash.png", &noise, "res/splash.png: not a PNG picture", "failed" },
    { "chess_pieces.png", &cut, "res/chess_pieces.png: damaged (", "failed" },
    // Without the font nothing can be shown: the program ends at once.
    { "font_monospace_14.png", nullptr, "res/font_monospace_14.png: No such file or directory", "quit" },
  };
  const std::string saved = "side: black\r\ndifficulty: hard\r\nmoves: e2e4\r\n";
  for(const auto& c : cases)
  {
    UseResources(c.picture, c.contents);
    WriteSavedGame(saved);
    Run();
    EXPECT_EQ(State(), c.stage) << c.picture;
    EXPECT_EQ(game->ending.failure.compare(0, std::string(c.failure).size(), c.failure), 0) << game->ending.failure;
    if(c.stage == "failed")
    {
      EXPECT_TRUE(game->Update()) << "the message stays up";
      EXPECT_TRUE(game->Command('u'));
    }
    EXPECT_FALSE(game->Update());
    // A real end, not the fixture's: the game must not store anything.
    delete game;
    game = nullptr;
    EXPECT_EQ(ReadSavedGame(), saved) << c.picture;
    EXPECT_EQ(std::fopen("varnok-chess.cfg.bad", "rb"), nullptr) << c.picture;
    RestoreResources();
  }
}

TEST_F(PictureFailure, WrongShapeIsDescribed)
{
  std::ifstream board(root + "/res/chess_board.png", std::ios::binary);
  const std::string boardBytes((std::istreambuf_iterator<char>(board)), std::istreambuf_iterator<char>());
  UseResources("chess_pieces.png", &boardBytes);
  Run();
  EXPECT_EQ(game->ending.failure, "res/chess_pieces.png: 78x52 8-bit RGBA where 156x52 8-bit RGBA is needed");
}

} // namespace
