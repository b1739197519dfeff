#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/game_menu.h"
#include "game/pgn_reader.h"
#include "tests/game/game_fixture.h"
#include "ui/menu.h"

// The record of games as whatever stands under its name: it is read only as a regular file,
// never beyond the reader's cap, and of a larger one the newest games are listed.
namespace
{

const char* const Record = "varnok-chess.pgn";

// A date that tells the numbered game apart from the others.
std::string DateOf(int number)
{
  char date[32];
  std::snprintf(date, sizeof(date), "%04d.%02d.%02d", 2000 + number / 372, number / 31 % 12 + 1, number % 31 + 1);
  return date;
}

// A game as the record holds it.
std::string RecordedGame(int number)
{
  return "[Event \"Varnok Chess game\"]\n[Date \"" + DateOf(number) +
         "\"]\n[White \"Player\"]\n[Black \"Varnok Chess (easy)\"]\n[Result \"1-0\"]\n\n"
         "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# {checkmate} 1-0\n\n";
}

std::string Flat(std::string text)
{
  for(char& c : text)
    c = c == '\n' ? ' ' : c;
  return text;
}

// Peak memory of the process so far, in kB.
long PeakMemory()
{
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Far below what reading a sparse giant whole takes, well above the reader's cap.
const long MemoryBoundKb = 160 << 10;

class RecordReading : public GameTest
{
protected:
  // Opens the list from the game menu, as the player does; the message shown, if any.
  std::string OpenPastGames()
  {
    game->pastGames.clear();
    game->ShowPastGames(0);
    return game->message ? Flat(game->message->text) : "";
  }
};

TEST_F(RecordReading, NoRegularFileIsNamedAsWhatItIs)
{
  Start();
  const struct
  {
    const char* what;
    int (*make)();
    const char* said;
  } cases[] = {
    { "a named pipe without a writer", [] { return mkfifo(Record, 0600); }, "is a named pipe, not a regular file" },
    { "a link to an endless device", [] { return symlink("/dev/zero", Record); }, "is a device, not a regular file" },
    { "a folder", [] { return mkdir(Record, 0700); }, "is a folder, not a regular file" },
  };
  for(const auto& c : cases)
  {
    ASSERT_EQ(c.make(), 0) << c.what;
    const std::string said = OpenPastGames();
    EXPECT_NE(said.find(std::string("The record of games varnok-chess.pgn cannot be read: it ") + c.said),
              std::string::npos)
      << c.what << ": " << said;
    EXPECT_EQ(game->menu, nullptr) << c.what;
    game->Command('a');
    ASSERT_EQ(std::system("rm -rf varnok-chess.pgn"), 0);
  }
}

TEST_F(RecordReading, ASparseGiantListsItsNewestGamesInBoundedMemory)
{
  // 512 MB of nothing, then two games at its end.
  const int fd = open(Record, O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  const std::string games = RecordedGame(1) + RecordedGame(2);
  ASSERT_EQ(pwrite(fd, games.data(), games.size(), off_t(512) << 20), ssize_t(games.size()));
  close(fd);
  Start();
  const long before = PeakMemory();
  EXPECT_EQ(OpenPastGames(), "");
  EXPECT_LT(PeakMemory() - before, MemoryBoundKb);
  ASSERT_NE(game->menu, nullptr);
  ASSERT_FALSE(game->pastGames.empty());
  EXPECT_EQ(game->pastGames.back().date, DateOf(2)) << "the newest game";
}

TEST_F(RecordReading, ARecordOverTheCapListsItsWholeNewestGames)
{
  const std::string one = RecordedGame(0);
  const int count = int(MaxPgnBytes / one.size()) + 1000;
  std::string record;
  for(int i = 0; i < count; ++i)
    record += RecordedGame(i);
  ASSERT_GT(record.size(), MaxPgnBytes);
  Write(Record, record);
  Start();
  EXPECT_EQ(OpenPastGames(), "");
  const std::vector<ePgnEntry>& listed = game->pastGames;
  ASSERT_GT(listed.size(), size_t(count) / 2);
  EXPECT_LT(listed.size(), size_t(count));
  EXPECT_EQ(listed.back().date, DateOf(count - 1));
  EXPECT_EQ(listed.front().white, "Player") << "the game the cut fell in is left out, not listed torn";
  EXPECT_EQ(listed.front().moves.size(), 7u);
}

TEST(PastGamesPages, GoBothWays)
{
  // One line each: eleven to a page, the lines that turn it aside.
  std::vector<ePgnEntry> games(24);
  const auto keys = [&](size_t page) {
    std::unique_ptr<xUi::eMenu> menu(PastGamesMenu(games, page));
    std::string shown;
    for(const auto& item : menu->items)
      shown += item.key + " ";
    return shown;
  };
  EXPECT_EQ(keys(0), "game23 game22 game21 game20 game19 game18 game17 game16 game15 game14 game13 page1 ");
  EXPECT_EQ(keys(1), "game12 game11 game10 game9 game8 game7 game6 game5 game4 game3 game2 page2 page0 ");
  EXPECT_EQ(keys(2), "game1 game0 page1 ");
}

} // namespace
