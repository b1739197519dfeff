/*
 * Drives the stack of modes by keys and checks which mode has them afterwards. The tests either
 * put modes on a bare shell, whose lowest mode is named "start", or start a whole game, where play
 * is the lowest. A key goes through Command to the mode on top, and a menu's choice comes back
 * through a callback into answers. When a mode leaves, the one below must get the keys and the
 * desktop's current view again. The covering mode also changes the engine's position, so play has
 * to set that up anew on its return.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/engine_text.h"
#include "game/modal.h"
#include "game/past_games_mode.h"
#include "game/play_mode.h"
#include "game/shell.h"
#include "tests/game/game_fixture.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"

// The modes driven alone through the shell, without a display, and the stack giving the
// keys back to the mode below when one leaves.
namespace
{

class Modes : public GameTest
{
protected:
  // A shell whose start-up never runs: no engine, no views, only the modes put on it.
  void StartBare() { game = new eShell; }

  // Choices listed in staying answer without closing the menu; with the empty default every choice
  // closes it.
  void Ask(std::vector<std::string> staying = {})
  {
    game->Enter(eModal::Menu(*game, xUi::Menu({ { "One", "1" }, { "Two", "2" }, { "Three", "3" } }),
                             [this](const std::string& answer) { answers += answer; }, std::move(staying)));
  }
  // A key the top mode does not take makes Command return false and fails the test.
  void Keys(const char* keys)
  {
    for(const char* k = keys; *k; ++k)
      EXPECT_TRUE(game->Command(*k)) << *k;
  }

  // Answers are appended, so one given twice shows as well: two choices on the same menu leave
  // "23".
  std::string answers;
};

TEST_F(Modes, AMenuAnswersWithTheChosenKeyOrCancelsAndGivesTheKeysBack)
{
  // The highlight wraps both ways over the three lines: "ddda" goes 2, 3, 1 and answers "1", while
  // "udu" goes 3, 1, 3 and answers nothing. Cancelling answers "-".
  const struct
  {
    const char* keys;
    const char* answers;
    size_t depth; // the modes on the stack afterwards
  } cases[] = {
    { "a", "1", 1 },  { "da", "2", 1 }, { "ddda", "1", 1 } /* round to the top */, { "b", "-", 1 }, { "f", "-", 1 },
    { "udu", "", 2 }, // still open: only the highlight moved
  };
  StartBare();
  for(const auto& c : cases)
  {
    answers.clear();
    Ask();
    Keys(c.keys);
    EXPECT_EQ(answers, c.answers) << c.keys;
    EXPECT_EQ(game->Depth(), c.depth) << c.keys;
    EXPECT_STREQ(game->Top().Name(), c.depth == 1 ? "start" : "menu") << c.keys;
    // Takes the open menu off, so that the next case starts from depth 1 again. The "-" this adds
    // is cleared there.
    if(c.depth == 2)
      Keys("b");
  }
}

TEST_F(Modes, AStayingLineAnswersWithTheMenuStillUp)
{
  StartBare();
  Ask({ "2" });
  auto* menu = Menu();
  ASSERT_NE(menu, nullptr);
  Keys("da");
  EXPECT_EQ(answers, "2");
  EXPECT_EQ(Menu(), menu);
  EXPECT_EQ(menu->text, "") << "ready for the next choice";
  EXPECT_EQ(game->desktop->current, menu);
  // The highlight stayed on the second line, so one step down reaches "3". Had it gone back to the
  // top, this would answer "2" again.
  Keys("da");
  EXPECT_EQ(answers, "23");
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(Modes, AMessageOverAMenuGoesWithAnyKeyAndTheMenuHasTheKeysAgain)
{
  StartBare();
  Ask();
  auto* menu = Menu();
  game->Tell("first");
  game->Tell("second");
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(game->Depth(), 3u) << "a second notice joins the first";
  // Refers into the message itself, so it may be read only until the key below closes it.
  const std::string& text = Message()->text;
  EXPECT_LT(text.find("first"), text.find("second")) << text;
  EXPECT_EQ(text.find("go on"), text.rfind("go on")) << "one line to say how to go on";
  EXPECT_EQ(game->desktop->current, Message());
  Keys("d"); // no answer to the menu: it only closes the message
  EXPECT_EQ(answers, "");
  EXPECT_EQ(Menu(), menu);
  EXPECT_EQ(game->desktop->current, menu);
  Keys("a");
  EXPECT_EQ(answers, "1") << "the highlight did not move under the message";
}

TEST_F(Modes, AQuestionAnswersASecondRequestToQuit)
{
  StartBare();
  std::string answer;
  // The open question counts as the first request to quit; the last argument is the key that the
  // Quit below answers with.
  game->Enter(eModal::Question(*game, "Go?", [&answer](const std::string& key) { answer = key; }, 'a'));
  game->Quit();
  EXPECT_EQ(answer, "a");
  EXPECT_STREQ(game->Top().Name(), "start");
}

// Has the views to itself while it is up: it shows the start position and takes every key,
// B to leave.
class eCoveringMode : public eMode
{
public:
  explicit eCoveringMode(eShell& shell_) : shell(shell_) {}
  void Enter() override
  {
    // The engine must have the start position before the views draw what it holds. This overwrites
    // the position of the game below.
    AskEngine("position startpos");
    shell.views.ShowEnginePosition();
    shell.views.statusBottom->Text("covering");
  }
  void Resume(bool) override {}
  bool Command(char c) override
  {
    if(c == 'b')
      shell.Leave(*this);
    return true;
  }
  void Update() override { ++updates; }
  const char* Name() const override { return "covering"; }

  eShell& shell;
  int updates = 0;
};

TEST_F(Modes, AModeEnteredAndLeftRestoresTheOneBelow)
{
  Start();
  Press("e2");
  Press("e4");
  ASSERT_TRUE(WaitForPlayer());
  const std::string moves = MoveList();
  Press("g1"); // picked when the covering mode comes up
  game->Command('n');
  ASSERT_EQ(Turn(), eEngineTurn::PlayerHint);

  auto covering = std::make_unique<eCoveringMode>(*game);
  // Taken before the move, which leaves the pointer empty. It is good only while the mode is on
  // the stack, so its last use comes before the 'b'.
  eCoveringMode& mode = *covering;
  game->Enter(std::move(covering));
  EXPECT_EQ(Play().pick.cell, "") << "nothing stays picked under a covering mode";
  EXPECT_EQ(PieceOn("e4"), -1);
  for(int i = 0; i < 5; ++i)
    Pass();
  EXPECT_EQ(mode.updates, 5);
  EXPECT_EQ(Turn(), eEngineTurn::PlayerHint) << "the mode below waits";
  EXPECT_TRUE(game->Command('g'));
  EXPECT_EQ(MoveList(), moves) << "its keys are its own";

  game->Command('b');
  EXPECT_STREQ(game->Top().Name(), "play");
  EXPECT_EQ(game->desktop->current, game->views.board);
  EXPECT_EQ(PieceOn("e4"), WhitePawn) << "the engine holds the game again";
  EXPECT_EQ(StatusBottom(), "thinking");
  // Passes a few times at most, so a hint that never comes fails the check below instead of
  // hanging the test.
  for(int i = 0; i < 5 && Turn() != eEngineTurn::PlayerTurn; ++i)
    Pass();
  EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn) << "the hint is answered once play runs again";
  EXPECT_EQ(StatusBottom(), "your turn");
}

TEST_F(Modes, PastGamesCancelledGiveTheKeysBackToPlay)
{
  std::ofstream("varnok-chess.pgn", std::ios::binary)
    << "[White \"Player\"]\n[Black \"Varnok Chess (easy)\"]\n[Result \"*\"]\n\n1. e4 e5 *\n\n";
  Start();
  OpenPastGames(*game);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(game->Depth(), 3u) << "play, the list, its page";
  // One cancel takes off both the page and the list, from depth 3 to 1.
  Keys("b");
  EXPECT_EQ(game->Depth(), 1u);
  EXPECT_EQ(game->desktop->current, game->views.board);
  Press("e2");
  EXPECT_EQ(Selected(), "e2") << "play has the keys";
}

} // namespace
