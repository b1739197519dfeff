// Every caption, menu line, status line and message the game shows, rendered headless in the
// states that show them, must lie inside its box on the 320x240 screen.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "game/difficulty.h"
#include "game/drill_mode.h"
#include "game/puzzle_mode.h"
#include "game/engine_text.h"
#include "game/mistake_deck.h"
#include "game/settings_mode.h"
#include "tests/game/game_fixture.h"
#include "io/player_folder.h"
#include "ui/desktop.h"
#include "ui/font.h"
#include "ui/menu.h"
#include "ui/side_panel.h"
#include "ui/text_wrap.h"

namespace
{

const eRect Screen(ePoint2(0, 0), ePoint2(320, 240));
// The menu's space between its box and its captions.
const int MenuMargin = 10;

// The part of the inner box that lies within the outer one must be the whole of it. An empty box
// counts as inside, so a dialog with nothing to show does not fail.
bool Inside(const eRect& inner, const eRect& outer)
{
  return inner.Empty() || inner.Intersection(outer) == inner;
}

// The font's glyphs share one width, so columns times that width gives the pixels.
int WidthOf(const std::string& text)
{
  return xUi::eFont::GlyphWidth * int(xUi::TextSize(text).columns);
}

// For failure messages: a bar marks where a line breaks, so the whole text stays on one line of
// the report.
std::string Flat(const std::string& text)
{
  std::string flat = text;
  for(char& c : flat)
    c = c == '\n' ? '|' : c;
  return flat;
}

class TextFit : public GameTest
{
protected:
  // Walks the tree of dialogs from the one given. The box of each must lie on the screen, and then
  // its text is measured by its kind: menu lines, the side panel's parts, or plain text. A new
  // kind of dialog that keeps text in members of its own needs a branch here, or that text goes
  // unmeasured.
  void ExpectFits(const xUi::eDialog& dialog, const std::string& when)
  {
    const eRect box(dialog.topLeft, dialog.bottomRight);
    EXPECT_TRUE(Inside(dialog.Bounds(), Screen)) << when << ": " << Flat(dialog.text);
    if(const auto* menu = dynamic_cast<const xUi::eMenu*>(&dialog))
    {
      // A caption has the box's width less the margin on both sides, so 20 pixels less than the
      // box.
      for(const auto& item : menu->items)
        EXPECT_LE(WidthOf(item.caption), box.Width() - 2 * MenuMargin) << when << ": menu line " << Flat(item.caption);
    }
    else if(const auto* panel = dynamic_cast<const xUi::eSidePanel*>(&dialog))
    {
      // The panel's caption may reach down only to MovesTop, where the list of moves begins. Below
      // that it would run into them.
      EXPECT_TRUE(Inside(xUi::eFont::TextBounds(panel->topLeft, panel->text.c_str()),
                         eRect(box.topLeft, ePoint2(box.bottomRight.x, xUi::eSidePanel::MovesTop))))
        << when << ": panel caption " << Flat(panel->text);
      for(const std::string& line : panel->VisibleMoveLines())
        EXPECT_LE(WidthOf(line), box.Width()) << when << ": move line " << line;
      EXPECT_LE(WidthOf(panel->footer), box.Width()) << when << ": footer " << Flat(panel->footer);
      // The footer is held to the height between MovesTop and the panel's bottom, so that it
      // cannot be taller than the space it shares with the moves.
      EXPECT_LE(xUi::eFont::GlyphHeight * int(xUi::TextSize(panel->footer).lines),
                xUi::eSidePanel::Bottom - xUi::eSidePanel::MovesTop)
        << when << ": footer " << Flat(panel->footer);
    }
    else if(!dialog.text.empty())
    {
      EXPECT_TRUE(Inside(xUi::eFont::TextBounds(dialog.topLeft, dialog.text.c_str()), box))
        << when << ": " << Flat(dialog.text);
    }
    for(const xUi::eDialog* child : dialog.children)
      ExpectFits(*child, when);
  }

  // Paints what the game shows now and checks all of it.
  void ExpectScreenFits(const std::string& when)
  {
    // The pass comes first, since boxes and texts are measured as they were last laid out.
    Pass();
    ExpectFits(*game->desktop, when);
  }

  // Uses the menu already open, or opens one with f, and steps down to the line with this key. It
  // takes no more steps than there are lines, so a key that is not in the menu ends in a failed
  // assertion, not an endless loop.
  void Choose(const std::string& key)
  {
    if(!Menu())
      game->Command('f');
    auto* menu = static_cast<xUi::eMenu*>(Menu());
    ASSERT_NE(menu, nullptr) << key;
    for(size_t i = 0; i < menu->items.size() && menu->items[size_t(menu->choice)].key != key; ++i)
      game->Command('d');
    ASSERT_EQ(menu->items[size_t(menu->choice)].key, key);
    game->Command('a');
  }

  // Closes the message on show, which must be there.
  void GoOn(const std::string& when)
  {
    ASSERT_NE(Message(), nullptr) << when;
    ExpectScreenFits(when);
    game->Command('y');
    EXPECT_EQ(Message(), nullptr) << when;
  }
};

TEST_F(TextFit, CaptionsStatusLinesAndThePanelAtEveryLevelSideAndEnding)
{
  Start();
  ExpectScreenFits("start");
  // The list of level names ends with a null, so a level added to it is covered here without a
  // change.
  for(int difficulty = 0; difficulty_names[difficulty]; ++difficulty)
    for(const bool black : { false, true })
    {
      game->game.level = difficulty;
      game->game.playerBlack = black;
      game->Update(); // the side panel
      ExpectScreenFits(std::string("panel at ") + difficulty_names[difficulty]);
    }
  // Walks the states by their numbers, so they must stay without gaps, from PlayerTurn as the
  // first to PlayerHint as the last. A state added after PlayerHint would not be tried.
  for(int state = eEngineTurn::PlayerTurn; state <= eEngineTurn::PlayerHint; ++state)
  {
    Play().turn.state = eEngineTurn::eState(state);
    Play().UpdateBoardPosition();
    ExpectScreenFits("turn " + std::to_string(state));
  }
  // Back to the player's turn, so that the endings below are not shown with the last state tried.
  Play().turn.state = eEngineTurn::PlayerTurn;
  game->game.moves = { eMove::Parse("e2e4") };
  const char* const reasons[] = { "", "outcome draw by repetition\n", "outcome draw by fifty moves\n",
                                  "outcome draw by insufficient material\n" };
  for(int result = ResultNone; result <= ResultDrawAgreed; ++result)
    for(const char* reason : reasons)
    {
      game->game.result = eResult(result);
      // Only a draw has a reason: the game value's check holds the rest to that.
      game->game.drawReason = result == ResultDraw ? DrawReasonOfReply(reason) : "";
      Play().UpdateBoardPosition();
      game->Update(); // the side panel
      ExpectScreenFits("result " + std::to_string(result) + " " + reason);
    }
}

TEST_F(TextFit, ATwoPlayerGameItsTurnsAndEndings)
{
  Start();
  Choose("n2");
  ExpectScreenFits("two players, white turn");
  Press("e2");
  Press("e4");
  ExpectScreenFits("two players, black turn");
  game->Command('f');
  ExpectScreenFits("two players' menu");
  Choose("dr");
  ExpectScreenFits("two players' draw question");
  game->Command('b');
  for(const eResult result : { ResultMate, ResultResigned, ResultStalemate, ResultDrawAgreed })
    for(const char* moves : { "e2e4", "e2e4 e7e5" })
    {
      ASSERT_TRUE(ParseMoves(moves, game->game.moves));
      game->game.result = result;
      Play().UpdateBoardPosition();
      ExpectScreenFits(std::string("two players' end ") + std::to_string(result) + " after " + moves);
    }
}

TEST_F(TextFit, EveryOpeningOnThePanel)
{
  Start();
  Press("e2");
  Press("e4");
  ASSERT_TRUE(WaitForPlayer());
  std::ifstream table("res/opening_names.tsv", std::ios::binary);
  std::string row;
  // The first row holds the column names and is not counted.
  std::getline(table, row);
  int rows = 0;
  for(; std::getline(table, row); ++rows)
  {
    // Finds where the second and third columns begin. In "x<tab>C50<tab>Name" the tabs are at 1
    // and 5, so eco is 2 and name is 6, and the code's length is 6 - 1 - 2 = 3, which leaves out
    // the tab.
    const size_t eco = row.find('\t') + 1, name = row.find('\t', eco) + 1;
    const eOpening opening = { row.substr(eco, name - 1 - eco), row.substr(name) };
    // The shell is lent a pointer to this loop's own value, so it must be used before the round
    // ends and cleared after the loop, or it would point at an opening that is gone.
    game->openings.opening = &opening;
    game->Update(); // the side panel
    ExpectFits(*game->views.sidePanel, opening.name);
    // A long name takes more lines of the panel and must still leave room for a line of moves.
    EXPECT_GE(game->views.sidePanel->VisibleMoveLines().size(), 1u) << opening.name << ": the latest move shows";
  }
  game->openings.opening = nullptr;
  // If the table could not be opened, the loop would not run and nothing would be measured. The
  // count makes that a failure.
  EXPECT_GT(rows, 3000);
}

TEST_F(TextFit, MenusQuestionsAndMessagesOfAGame)
{
  Start();
  game->Command('f');
  for(int step = 0; difficulty_names[step]; ++step)
  {
    ExpectScreenFits("menu");
    Choose("d"); // the level line steps up the ladder
  }
  game->Command('f');
  Choose("past");
  GoOn("no record yet");

  Press("e2");
  Press("e4");
  ASSERT_TRUE(WaitForPlayer());
  ExpectScreenFits("in play");
  game->Command('f');
  ExpectScreenFits("the menu of a game in play, its longest");
  game->Command('b');
  Choose("dr");
  GoOn("draw declined");
  Choose("nw");
  ExpectScreenFits("new game question");
  game->Command('b');
  Choose("rs");
  ExpectScreenFits("resign question");
  game->Command('b');

  Choose("rv");
  for(int ply = 0; ply < 3; ++ply)
  {
    ExpectScreenFits("review");
    game->Command('l');
  }
  game->Command('a');
  GoOn("review summary");
  game->Command('b');

  // Written while the game runs: the record is read when the past games are chosen, so the same
  // menu line that found none before now finds a damaged one.
  std::ofstream("varnok-chess.pgn", std::ios::binary) << "{ only a comment }";
  Choose("past");
  GoOn("damaged record");
}

TEST_F(TextFit, APuzzleSetUpHintedAndPlayedOut)
{
  Start();
  Choose("tr");
  ChooseLine("pz");
  ASSERT_TRUE(TopIs("puzzles"));
  ExpectScreenFits("puzzle set up");
  game->Command('n');
  ExpectScreenFits("puzzle hint");
  const auto& mode = static_cast<const ePuzzleMode&>(game->Top());
  // Plays the solution by asking for the expected move afresh each time round, until the attempt
  // is done. The first two characters are the square to leave and the next two the square to
  // reach.
  while(!mode.Attempt().Done())
  {
    const std::string move = mode.Attempt().Expected();
    game->views.board->Cursor(move.substr(0, 2).c_str());
    game->Command('a');
    game->views.board->Cursor(move.substr(2, 2).c_str());
    game->Command('a');
    // A promotion brings up a choice of pieces over the puzzle. A takes the one highlighted, and
    // the puzzle is on top again.
    if(TopIs("pieces"))
      game->Command('a');
  }
  ExpectScreenFits("puzzle played out");
  game->Command('b');
}

TEST_F(TextFit, TheDrillsMenuAndEachDrillsScreens)
{
  // A rating and a count of four figures and eight drills listed give the training screens long
  // texts to fit.
  std::ofstream("varnok-chess-puzzles.txt", std::ios::binary)
    << "rating: 2345\nplayed: 1200\nstreak: 0\nsolved: a b\ndrills: kbbk kkp kpk kqk kqkp krk lucena philidor\n";
  Start();
  game->Command('f');
  ExpectScreenFits("menu with the training line");
  game->Command('b');
  for(size_t line = 2;; ++line) // the drills after "Puzzles" and "Your mistakes"
  {
    Choose("tr");
    auto* menu = static_cast<xUi::eMenu*>(Menu());
    ASSERT_NE(menu, nullptr) << (Message() ? Message()->text : "no message");
    ExpectScreenFits("training menu");
    // The loop ends when the line number passes the menu's last line, so a drill added to the menu
    // is measured too.
    if(line >= menu->items.size())
    {
      game->Command('b');
      break;
    }
    ChooseLine(menu->items[line].key);
    ASSERT_TRUE(TopIs("drill")) << line;
    const auto& mode = static_cast<const eDrillMode&>(game->Top());
    // The engine must have finished its move first, so that the screen measured is the one that
    // waits for the player.
    while(mode.EngineBusy())
      Pass();
    ExpectScreenFits(std::string("drill ") + mode.Run().Drill().key);
    game->Command('b');
  }
}

TEST_F(TextFit, EverySettingsLineAtEveryValue)
{
  Start();
  Choose("st");
  ASSERT_TRUE(TopIs("settings"));
  const auto& menu = static_cast<const eSettingsMode&>(game->Top()).menu;
  for(size_t line = 0; line < menu->items.size(); ++line)
  {
    // A steps on and goes round: through every value and back to the first.
    const std::string first = menu->items[line].caption;
    // The first round runs before captions are compared, since the caption starts out equal to the
    // first. The loop ends when that caption comes back; the volume, for one, has eleven values
    // from 0 to 100. The limit of 100 stops a line that never comes round.
    for(int step = 0; step == 0 || menu->items[line].caption != first; ++step)
    {
      ASSERT_LT(step, 100) << first;
      ExpectScreenFits("settings " + Flat(menu->items[line].caption));
      game->Command('a');
    }
    game->Command('d');
  }
  // A file of this name would make mkdir fail, so it goes first. The folder then blocks the store
  // when the screen closes.
  std::remove("varnok-chess-settings.txt");
  ASSERT_EQ(mkdir("varnok-chess-settings.txt", 0755), 0);
  // The last d took the highlight round to the first line, so this changes the sound. Without a
  // change, closing would write nothing and no message would come.
  game->Command('a');
  game->Command('b');
  GoOn("settings not kept");
}

TEST_F(TextFit, PastGamesWithLongNamesOnEveryPage)
{
  std::ofstream record("varnok-chess.pgn", std::ios::binary);
  const char* const names[] = { "Varnok Chess (beginner)", "Alice Liddell", "Bartholomew Fitzgerald-Worthington",
                                "Varnok Chess (normal)" };
  for(int i = 0; i < 30; ++i)
  {
    // Three kinds of game take turns: game 0 has the player as White against a name from the list,
    // game 1 has "Player" on both sides, and game 2 has a listed name against Carol. With four
    // names against three kinds, the pairs keep changing.
    const bool playerWhite = i % 3 != 2;
    const std::string other = names[i % 4];
    record << "[Date \"2026.12." << 10 + i % 20 << "\"]\n[White \"" << (playerWhite ? "Player" : other)
           << "\"]\n[Black \"" << (i % 3 == 1 ? "Player" : playerWhite ? other : "Carol") << "\"]\n[Result \"1/2-1/2\"]\n\n"
           << "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 1/2-1/2\n\n";
  }
  // Closed here so that the whole text is in the file before the game reads it.
  record.close();
  Start();
  Choose("past");
  for(int page = 0; page < 30 && Menu(); ++page)
  {
    ExpectScreenFits("past games page " + std::to_string(page));
    const auto* menu = static_cast<const xUi::eMenu*>(Menu());
    const auto older = std::find_if(menu->items.begin(), menu->items.end(),
                                    [](const xUi::eMenu::eItem& item) { return item.caption == "Older games"; });
    // The last page has no line for older games, which ends the walk. The limit of 30 pages guards
    // against a line that leads nowhere.
    if(older == menu->items.end())
      break;
    Choose(older->key);
  }
}

TEST_F(TextFit, MistakesTriedAgain)
{
  // The deck's file damaged: its notice names the file and the copy, far down a folder tree.
  const std::string deep = dir + "/a folder of the player's with a long name/and another one below it/";
  ASSERT_EQ(std::remove("res"), 0);
  setenv("XDG_DATA_HOME", deep.c_str(), 1);
  // The folder has to exist before the damaged deck can be written into it.
  ASSERT_EQ(xIo::MakePlayerFolder(), "");
  std::ofstream(xIo::PlayerFile(MistakeDeckName), std::ios::binary) << "not a deck\n";
  // The player is Black, and the knight's move g8f6 allows mate on f7 at once. The review
  // therefore has a mistake to offer.
  WriteSavedGame(SavedText("black", "easy", "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7"));
  Start();
  Choose("tr");
  ChooseLine("ym");
  GoOn("no mistakes kept, and the damaged deck set aside");

  Choose("rv");
  // The review works on with each pass, so the summary is asked for once it is complete.
  for(int pass = 0; pass < 10000 && !static_cast<eReviewMode&>(game->Top()).review.Complete(); ++pass)
    Pass();
  game->Command('a');
  ExpectScreenFits("the summary's offer");
  game->Command('s');
  ASSERT_TRUE(TopIs("retry"));
  ExpectScreenFits("a mistake to try again");
  Press("g8");
  Press("f6");
  ExpectScreenFits("the game's move tried");
  // Another move that leaves f7 to the queen. It is not the game's own move, so it has to be
  // checked before the verdict.
  Press("a7");
  Press("a6");
  ExpectScreenFits("checking");
  // Waits at least a millisecond a pass, so 20 seconds or more in all. If the check never ends,
  // the status line compared below fails the test.
  for(int pass = 0; pass < 20000 && StatusTop() == "checking"; ++pass)
  {
    Pass();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ExpectScreenFits("fell short");
  EXPECT_EQ(StatusTop(), "try again");
  game->Command('n');
  ExpectScreenFits("given up");
  game->Command('a');
  GoOn("found and missed");
}

TEST_F(TextFit, MessagesAboutThePlayersFiles)
{
  WriteSavedGame("side: sideways\n");
  std::ofstream("varnok-chess-settings.txt") << "board colours: tartan\n";
  Start();
  GoOn("saved game and settings set aside");
  std::ofstream("a file") << "";
  ASSERT_EQ(std::remove("res"), 0);
  // The home folder is named as a plain file, so no folder can be made below it and the game has
  // nowhere to be saved. Quit must then refuse and ask.
  setenv("HOME", (dir + "/a file").c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  Press("e2");
  Press("e4");
  EXPECT_FALSE(game->Quit());
  ASSERT_NE(Message(), nullptr);
  ExpectScreenFits("cannot be saved");
  game->Command('b');
  // A picture's fault, as an installed game far down a folder tree names it.
  game->Fail("/usr/local/share/varnok-chess/res/chess_pieces.png: it is 26x26 pixels, not 156x52 as the "
             "game needs (8-bit RGBA)");
  ExpectScreenFits("cannot start");
}

} // namespace
