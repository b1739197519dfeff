#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/difficulty.h"
#include "game/engine_text.h"
#include "game/player_rating_file.h"
#include "game/saved_game_text.h"
#include "game/settings_file.h"
#include "io/clock.h"
#include "io/player_folder.h"
#include "tests/game/game_fixture.h"
#include "ui/menu.h"
#include "ui/side_panel.h"

// Games on a clock as the player plays them: the clocks run, charge and add, flag, are
// recorded and saved.
namespace
{

const int64_t Second = 1000, Minute = 60 * Second;
// Far more than any pass of these tests takes, far less than the times they look at.
const int64_t Slack = 60 * Second;

// A saved game on 5+5, White (the player) to move after two plies.
std::string TimedText(const std::string& clocks, const std::string& more = "")
{
  return SavedText("white", "easy", "e2e4 e7e5") + more + "time control: 300+5\nclocks: " + clocks +
         "\nmove times: 290000 250000\n";
}

class ClockPlay : public GameTest
{
protected:
  // The game's clock standing at the player's own time, the other's as given.
  void SetClocks(int64_t white, int64_t black)
  {
    game->game.clock.Set(white, black, game->game.BlackToMove());
  }
  int64_t Left(int side) const { return game->game.clock.Remaining(side, Clock()); }
  std::string Record() { return ReadSavedGame(xIo::FinishedGamesName); }
};

TEST_F(ClockPlay, AResumedGameHasItsClocksAndTheyAreStoredAgain)
{
  WriteSavedGame(TimedText("200000 250000", "unrated: yes\n"));
  Start();
  Pass();
  ASSERT_TRUE(game->game.Timed());
  EXPECT_TRUE(game->game.unrated);
  EXPECT_EQ(Left(eChessClock::Black), 250000) << "the engine's clock stands on the player's turn";
  EXPECT_LE(Left(eChessClock::White), 200000);
  EXPECT_GT(Left(eChessClock::White), 200000 - Slack) << "the player's runs";
  EXPECT_EQ(game->views.sidePanel->clocks[1], "4:10");
  EXPECT_EQ(game->views.sidePanel->runningClock, 0);
  game->Store();
  const eSavedGame stored = ParseSavedGame(ReadSavedGame());
  EXPECT_EQ(stored.fault, "");
  EXPECT_TRUE(stored.unrated);
  EXPECT_EQ(TimeControlTag(stored.control), "300+5");
  EXPECT_EQ(stored.left[1], 250000);
  EXPECT_GT(stored.left[0], 200000 - Slack);
  EXPECT_EQ(stored.moveTimes, (std::vector<int64_t>{ 290000, 250000 }));
}

TEST_F(ClockPlay, EachMoveIsChargedToItsMoverWithTheIncrement)
{
  WriteSavedGame(TimedText("200000 250000"));
  Start();
  Pass();
  Press("g1");
  Press("f3");
  ASSERT_EQ(Plies(), 3);
  const int64_t player = game->game.clockTimes.back();
  EXPECT_LE(player, 205000) << "charged, then 5 s added";
  EXPECT_GT(player, 205000 - Slack);
  EXPECT_EQ(game->game.clock.SideToMove(), eChessClock::Black);
  ASSERT_TRUE(WaitForPlayer());
  ASSERT_EQ(Plies(), 4);
  ASSERT_EQ(game->game.clockTimes.size(), 4u);
  const int64_t engine = game->game.clockTimes.back();
  EXPECT_LE(engine, 255000);
  EXPECT_GT(engine, 255000 - Slack);
  EXPECT_EQ(game->game.clockTimes[2], player) << "the engine's move leaves the player's time";
  EXPECT_EQ(Left(eChessClock::Black), engine) << "its clock stands again";
}

// The side to move's flag falls: it loses, unless the other side has no way to mate, and the
// game is recorded with its clocks and counts for the player's rating as any loss.
TEST_F(ClockPlay, AFlagLosesOrDrawsAgainstABareKing)
{
  const struct
  {
    const char* fen; // empty: the saved game's position
    bool whiteFlagged;
    const char* pgnResult;
    const char* outcome;
    eGameEnd end;
  } cases[] = {
    { "", true, "0-1", "White loses on time", eGameEnd::Lost },
    { "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", true, "1/2-1/2", "draw: out of time, no mating material", eGameEnd::Drawn },
    { "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1", false, "1-0", "Black loses on time", eGameEnd::Won },
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(TimedText("200000 250000"));
    Start();
    if(c.fen[0])
    {
      game->game.moves.clear();
      game->game.clockTimes.clear();
      game->game.start = std::string("fen ") + c.fen;
      AskEngine(game->game.PositionCommand());
      Play().UpdateBoardPosition();
    }
    SetClocks(c.whiteFlagged ? 0 : 1000, c.whiteFlagged ? 1000 : 0);
    game->soundCues.clear();
    Pass();
    ASSERT_TRUE(game->game.Finished()) << c.outcome;
    EXPECT_EQ(game->game.PgnResult(), c.pgnResult);
    EXPECT_EQ(game->game.outcome, c.outcome);
    EXPECT_EQ(StatusTop(), "time out");
    EXPECT_NE(std::find(game->soundCues.begin(), game->soundCues.end(), SoundGameEnd), game->soundCues.end());
    EXPECT_FALSE(game->game.clock.Running()) << "both clocks stand at the end";
    const std::string record = Record();
    EXPECT_NE(record.find("[TimeControl \"300+5\"]"), std::string::npos) << record;
    EXPECT_NE(record.find(std::string("{") + c.outcome + "} " + c.pgnResult), std::string::npos) << record;
    const ePlayerRating rating = LoadPlayerRating(PlayerRatingName);
    EXPECT_EQ(rating.games, 1) << c.outcome;
    EXPECT_EQ(rating.rating, RatedAfter(ePlayerRating(), Difficulty(0).rating, c.end, false).rating) << c.outcome;
    // Over and recorded: the next start begins a new game on the same clock.
    game->Store();
    const eSavedGame stored = ParseSavedGame(ReadSavedGame());
    EXPECT_EQ(stored.moves, "");
    EXPECT_EQ(stored.left[0], 300000);
    Dispose();
    std::remove(xIo::FinishedGamesName);
    std::remove(PlayerRatingName);
    std::remove(PlayerRatingBackup(PlayerRatingName).c_str());
  }
}

TEST_F(ClockPlay, TheRecordHasEachMovesClock)
{
  WriteSavedGame(TimedText("200000 250000"));
  Start();
  Choose("rs");
  game->Command('d');
  game->Command('a');
  ASSERT_TRUE(game->game.Finished());
  const std::string record = Record();
  EXPECT_NE(record.find("1. e4 {[%clk 0:04:50]} e5 {[%clk 0:04:10]} {White resigns} 0-1"), std::string::npos) << record;
}

TEST_F(ClockPlay, ThePlayerHearsOnceWhenTheirTimeRunsLow)
{
  WriteSavedGame(TimedText("9000 250000"));
  Start();
  game->soundCues.clear();
  Pass();
  Pass();
  EXPECT_EQ(std::count(game->soundCues.begin(), game->soundCues.end(), SoundLowTime), 1);
}

// Between two players each side's move is charged to its own clock, and the one at the keys
// loses on time, named by side.
TEST_F(ClockPlay, TwoPlayersPlayOnTheClockToo)
{
  Start();
  Choose("ck");
  game->Command('b');
  Choose("n2");
  ASSERT_TRUE(game->game.twoPlayers);
  ASSERT_EQ(TimeControlTag(game->game.clock.Control()), "300");
  Pass();
  Press("e2");
  Press("e4");
  Pass();
  Press("e7");
  Press("e5");
  ASSERT_EQ(MoveList(), "e2e4 e7e5");
  ASSERT_EQ(game->game.clockTimes.size(), 2u);
  for(const int64_t left : game->game.clockTimes)
    EXPECT_GT(left, 5 * Minute - Slack);
  EXPECT_EQ(game->game.clock.SideToMove(), eChessClock::White);
  SetClocks(9000, 1000);
  game->soundCues.clear();
  Pass();
  EXPECT_EQ(std::count(game->soundCues.begin(), game->soundCues.end(), SoundLowTime), 1) << "White at the keys";
  SetClocks(0, 1000);
  Pass();
  ASSERT_EQ(game->game.result, ResultTimeLost);
  EXPECT_EQ(StatusBottom(), "black wins");
  EXPECT_EQ(game->game.PgnResult(), "0-1");
  EXPECT_EQ(LoadPlayerRating(PlayerRatingName).games, 0) << "a two-player game moves no rating";
}

// The menu's clock line cycles the presets and the player's own clock, set on a menu of its own;
// a game not yet begun takes the choice at once.
TEST_F(ClockPlay, TheMenuChoosesTheClockOfANewGame)
{
  Start();
  const auto caption = [this] {
    for(const auto& item : Menu()->items)
      if(item.key == "ck")
        return item.caption;
    return std::string();
  };
  Choose("ck");
  EXPECT_EQ(caption(), "Clock: 5+0");
  EXPECT_EQ(game->game.clock.Control().base, 5 * Minute);
  game->Command('a');
  EXPECT_EQ(caption(), "Clock: 10+5");
  game->Command('a');
  EXPECT_EQ(caption(), "Clock: 15+10");
  game->Command('a');
  ASSERT_EQ(Menu()->items.size(), 3u) << "the custom clock's own menu";
  EXPECT_EQ(Menu()->items[0].caption, "Minutes: 3");
  game->Command('a');
  EXPECT_EQ(Menu()->items[0].caption, "Minutes: 5");
  game->Command('d');
  game->Command('a');
  EXPECT_EQ(Menu()->items[1].caption, "Increment: 3");
  game->Command('d');
  game->Command('a');
  EXPECT_EQ(caption(), "Clock: 5+3");
  EXPECT_EQ(game->game.clock.Control().increment, 3 * Second);
  EXPECT_NE(ReadSavedGame(SettingsName).find("clock: 5+3\n"), std::string::npos) << "kept for the next start";
  game->Command('a');
  EXPECT_EQ(caption(), "Clock: none");
  EXPECT_FALSE(game->game.Timed());
  game->Command('b');
  Pass();
  EXPECT_EQ(game->views.sidePanel->clocks[0], "") << "no clocks on an untimed game";
  Choose("ck");
  Dispose();
  Start();
  EXPECT_EQ(TimeControlTag(game->game.clock.Control()), "300") << "a new game on the clock chosen last";
}

} // namespace
