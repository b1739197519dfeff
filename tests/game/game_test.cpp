/*
 * Drives the whole game from outside, with the engine answering, and checks the board, the status
 * lines, the move list and the saved game. A test may first write a saved game for Start to
 * resume, then acts through Press for cells and Command for the command letters. Pass takes the
 * loop onwards, and WaitForPlayer lets it run until the player is to move again. Tests that go
 * through several games call Dispose before the next Start.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/engine_text.h"
#include "tests/game/game_fixture.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"

namespace
{

TEST_F(GameTest, CommandsBeforePlayAreIgnored)
{
  // Made directly, without Start, so play has not begun and even 'f', which opens the menu later,
  // must return false.
  game = new eShell;
  EXPECT_FALSE(game->Command('a'));
  EXPECT_FALSE(game->Command('f'));
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(GameTest, WithoutSavedGameStartsAsWhiteFromTheStart)
{
  Start();
  EXPECT_EQ(Cursor(), "e3");
  EXPECT_FALSE(game->views.board->flipped);
  EXPECT_EQ(game->game.level, 0);
  EXPECT_EQ(Plies(), 0);
  EXPECT_EQ(PieceOn("e2"), WhitePawn);
  EXPECT_EQ(PieceOn("e7"), BlackPawn);
  EXPECT_EQ(StatusBottom(), "your turn");
  EXPECT_EQ(StatusTop(), "");
  EXPECT_EQ(game->desktop->current, game->views.board);
  EXPECT_TRUE(TopIs("play"));
  EXPECT_EQ(game->Depth(), 1u) << "the start-up is gone";
}

TEST_F(GameTest, RefusedChoicesChangeNothing)
{
  // All cases run in one game, so each must leave the position as it was for the next. A null
  // second press means the first alone should be refused.
  const struct
  {
    const char* what;
    const char* first;
    const char* second;
  } cases[] = {
    { "same cell twice", "e2", "e2" },
    { "opponent's piece", "e7", nullptr },
    { "empty square", "e4", nullptr },
    { "illegal target", "e2", "e5" },
  };
  Start();
  for(const auto& c : cases)
  {
    Press(c.first);
    if(c.second)
      Press(c.second);
    EXPECT_EQ(MoveList(), "") << c.what;
    EXPECT_EQ(Play().pick.cell, "") << c.what;
    EXPECT_EQ(Selected(), "") << c.what;
    EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn) << c.what;
    EXPECT_EQ(StatusBottom(), "your turn") << c.what;
    // The cursor is the one thing that does move: it stays on the last cell pressed.
    EXPECT_EQ(Cursor(), c.second ? c.second : c.first) << c.what;
  }
  EXPECT_EQ(PieceOn("e2"), WhitePawn);
}

TEST_F(GameTest, LegalMoveIsPlayedAndAnswered)
{
  Start();
  Press("e2");
  EXPECT_EQ(Selected(), "e2");
  Press("e4");
  EXPECT_EQ(MoveList(), "e2e4");
  EXPECT_EQ(PieceOn("e4"), WhitePawn);
  EXPECT_EQ(Turn(), eEngineTurn::EngineThinking);
  EXPECT_EQ(Cursor(), "");
  Pass();
  EXPECT_EQ(StatusBottom(), "thinking"); // painted before the search starts

  ASSERT_TRUE(WaitForPlayer());
  EXPECT_EQ(Plies(), 2);
  // The engine's answer is not fixed, so only the player's part, the first five characters, is
  // compared with a literal.
  EXPECT_EQ(MoveList().compare(0, 5, "e2e4 "), 0);
  const std::string reply = EngineMove();
  EXPECT_EQ(MoveList(), "e2e4 " + reply);
  // A reply such as "e7e5" splits into its squares: a piece must stand on e5 and none on e7, where
  // -1 means an empty square.
  EXPECT_NE(PieceOn(reply.substr(2, 2).c_str()), -1);
  EXPECT_EQ(PieceOn(reply.substr(0, 2).c_str()), -1);
  EXPECT_EQ(Cursor(), "e4");
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(StatusBottom(), "your turn");
}

TEST_F(GameTest, PressWhileTheEnginesMoveIsShownOnlyDropsTheMark)
{
  Start();
  Press("e2");
  Press("e4");
  // The limit of 1000 passes keeps the test from hanging if the state is not reached.
  for(int i = 0; i < 1000 && Turn() != eEngineTurn::EngineShowFrom; ++i)
    Pass();
  ASSERT_EQ(Turn(), eEngineTurn::EngineShowFrom);
  ASSERT_EQ(Selected(), EngineMove().substr(0, 2));
  // Takes away only the mark on the square the engine moves from; the move itself is still played,
  // as the list shows below.
  EXPECT_TRUE(game->Command('a'));
  EXPECT_EQ(Selected(), "");
  ASSERT_TRUE(WaitForPlayer());
  EXPECT_EQ(MoveList(), std::string("e2e4 ") + EngineMove());
}

TEST_F(GameTest, PromotionThroughTheSelector)
{
  Start();
  // Sets the position in the engine; UpdateBoardPosition then brings the board in line with it.
  // White's pawn on e7 has e8 free, so its next step promotes.
  AskEngine("position fen k7/4P3/8/8/8/8/P7/4K3 w - - 0 1");
  Play().UpdateBoardPosition();
  Press("e7");
  Press("e8");
  ASSERT_NE(Selector(), nullptr);
  EXPECT_EQ(game->desktop->current, Selector());
  EXPECT_TRUE(game->Command('f')); // swallowed by the selector: no menu over it
  EXPECT_EQ(Menu(), nullptr);
  // Two steps take the choice to the knight, away from the piece first offered, so a promotion
  // that ignored the selector would be noticed.
  game->Command('r');
  game->Command('r');
  game->Command('a');
  EXPECT_EQ(Selector(), nullptr);
  EXPECT_EQ(game->desktop->current, game->views.board);
  EXPECT_EQ(MoveList(), "e7e8n");
  EXPECT_EQ(PieceOn("e8"), WhiteKnight);
  EXPECT_EQ(Turn(), eEngineTurn::EngineThinking);
}

TEST_F(GameTest, CancelledPromotionLeavesNothingPicked)
{
  Start();
  AskEngine("position fen k7/4P3/8/8/8/8/P7/4K3 w - - 0 1");
  Play().UpdateBoardPosition();
  Press("e7");
  Press("e8");
  game->Command('b');
  EXPECT_EQ(Selector(), nullptr);
  EXPECT_EQ(Play().pick.cell, "");
  EXPECT_EQ(Selected(), "");
  EXPECT_FALSE(game->views.board->Marked("e7", xUi::eBoard::MarkPicked));
  EXPECT_FALSE(game->views.board->Marked("e8", xUi::eBoard::MarkTarget));
  // Were e7 still picked, this press would ask for the promotion again.
  Press("e8");
  EXPECT_EQ(Play().pick.cell, "");
  EXPECT_EQ(MoveList(), "");
}

TEST_F(GameTest, EndingMoveFinishesTheGameWithoutAskingTheEngine)
{
  const struct
  {
    // A string, unlike its neighbours, because the expected move list is joined from it with +
    // further down.
    std::string moves;
    const char* from;
    const char* to;
    const char* result;
    const char* outcome;
  } cases[] = {
    { ScholarsMateButOne, "h5", "f7", "checkmate", "you win" },
    { LoydsStalemateButOne, "c8", "e6", "stalemate", "draw" },
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText("white", "normal", c.moves));
    Start();
    ASSERT_EQ(MoveList(), c.moves);
    Press(c.from);
    Press(c.to);
    EXPECT_EQ(StatusTop(), c.result);
    EXPECT_EQ(StatusBottom(), c.outcome);
    EXPECT_EQ(Cursor(), "");
    EXPECT_TRUE(game->game.Finished());
    // Gives the loop several passes in which an engine search could start; the turn and the move
    // list must stay as they are.
    for(int i = 0; i < 5; ++i)
      Pass();
    EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn) << c.result;
    EXPECT_EQ(MoveList(), c.moves + " " + c.from + c.to);
    Press("e3");
    EXPECT_EQ(Selected(), "") << "no move is accepted after the end";
    Dispose();
  }
}

TEST_F(GameTest, StoredFinishedGameStaysFinished)
{
  const struct
  {
    const char* side;
    std::string moves;
    const char* result;
    const char* outcome;
  } cases[] = {
    { "white", std::string(ScholarsMateButOne) + " h5f7", "checkmate", "you win" },
    { "black", std::string(ScholarsMateButOne) + " h5f7", "checkmate", "you lose" },
    { "white", LoydsStalemateButOne + " c8e6", "stalemate", "draw" }, // the engine's side has no move
    { "black", LoydsStalemateButOne + " c8e6", "stalemate", "draw" }, // the player's side has no move
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText(c.side, "easy", c.moves));
    Start();
    EXPECT_EQ(StatusTop(), c.result) << c.side;
    EXPECT_EQ(StatusBottom(), c.outcome) << c.side;
    EXPECT_EQ(Cursor(), "") << c.side;
    // In the first and third cases the engine's side is to move, yet no search may start.
    EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn) << c.side;
    Dispose();
  }
}

TEST_F(GameTest, StoreAndLoadRoundTrip)
{
  Start();
  // Both sides are played directly, so the stored moves are known in advance and no engine reply
  // comes in between.
  ASSERT_TRUE(Play().Play({ eMove::Parse("e2e4") }));
  ASSERT_TRUE(Play().Play({ eMove::Parse("e7e5") }));
  game->game.level = 2;
  game->Store();
  EXPECT_EQ(ReadSavedGame(), SavedText("white", "hard", "e2e4 e7e5"));
  // No temporary file may be left beside the saved game after storing.
  EXPECT_EQ(std::fopen("varnok-chess.cfg.tmp", "rb"), nullptr);
  Dispose();

  Start();
  EXPECT_EQ(MoveList(), "e2e4 e7e5");
  EXPECT_EQ(Plies(), 2);
  EXPECT_EQ(game->game.level, 2);
  EXPECT_FALSE(game->views.board->flipped);
  EXPECT_EQ(PieceOn("e4"), WhitePawn);
  EXPECT_EQ(PieceOn("e5"), BlackPawn);
  EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn);
  EXPECT_EQ(Cursor(), "e3");
}

TEST_F(GameTest, NewGameStoresAnEmptyMoveList)
{
  Start();
  game->Store();
  EXPECT_EQ(ReadSavedGame(), SavedText("white", "easy", ""));
}

TEST_F(GameTest, StoredSideBlackFlipsTheBoardAndTheEngineMovesFirst)
{
  WriteSavedGame(SavedText("black", "normal", ""));
  Start();
  EXPECT_TRUE(game->views.board->flipped);
  EXPECT_EQ(game->game.level, 1);
  EXPECT_EQ(Turn(), eEngineTurn::EngineThinking);
  EXPECT_EQ(Cursor(), "");
  // The cursor is hidden while the engine thinks, and its cell is kept here to be restored
  // afterwards. d6 is where e3 lands when the board is turned: file e becomes d and rank 3 becomes
  // 6.
  EXPECT_EQ(Play().turn.savedCursor, "d6");
  EXPECT_EQ(StatusBottom(), "thinking");

  ASSERT_TRUE(WaitForPlayer());
  EXPECT_EQ(Plies(), 1);
  EXPECT_EQ(Cursor(), "d6");
  game->Store();
  EXPECT_EQ(ReadSavedGame(), SavedText("black", "normal", MoveList()));
}

TEST_F(GameTest, StoredGameWithTheEngineToMoveIsAnsweredAfterTenPlies)
{
  // Eleven plies, out of the book: the search runs at the depth of the difficulty.
  WriteSavedGame(SavedText("white", "normal", "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d3 f8c5 c2c3 d7d6 e1g1"));
  Start();
  EXPECT_EQ(Plies(), 11);
  EXPECT_EQ(Turn(), eEngineTurn::EngineThinking);
  EXPECT_EQ(GoCommand(game->game.level), "go depth 5");
  ASSERT_TRUE(WaitForPlayer());
  EXPECT_EQ(Plies(), 12);
  EXPECT_EQ(StatusBottom(), "your turn");
}

TEST_F(GameTest, DamagedSavedGameStartsANewGame)
{
  // The noise holds a null byte, so its length is taken from the array, less the terminating null;
  // a string built from the pointer alone would end early.
  static const char Noise[] = "\x89PNG\r\n\x1a\n\0\xff\xfe garbage\n";
  const struct
  {
    const char* what;
    std::string text;
    // A side read before the damage is kept: the file cut off after "side: black" still starts a
    // new game with the board turned.
    bool black;
  } cases[] = {
    { "binary noise", std::string(Noise, sizeof(Noise) - 1), false },
    { "illegal move list", SavedText("white", "hard", "e2e4 e2e4 e7e5"), false },
    { "words that are no moves", SavedText("white", "hard", "castle queen"), false },
    { "cut off after the side", "side: black\n", true },
    { "empty file", "", false },
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(c.text);
    Start();
    // The empty file is the one case without a message. In the others the message takes the next
    // command, so it must be closed before cells are pressed.
    if(!c.text.empty())
    {
      ASSERT_NE(Message(), nullptr) << c.what << ": the player is told";
      EXPECT_TRUE(game->Command('b'));
    }
    EXPECT_EQ(MoveList(), "") << c.what;
    EXPECT_EQ(Plies(), 0) << c.what;
    EXPECT_EQ(game->views.board->flipped, c.black) << c.what;
    EXPECT_EQ(PieceOn("e2"), WhitePawn) << c.what;
    // Also catches a list replayed halfway: "e2e4 e2e4 e7e5" has a legal first move, which must
    // not stay on the board.
    EXPECT_EQ(PieceOn("e4"), -1) << c.what;
    if(!c.black)
    {
      // The engine's position is the start position too: the first move is accepted.
      Press("e2");
      Press("e4");
      EXPECT_EQ(MoveList(), "e2e4") << c.what;
    }
    Dispose();
  }
}

TEST_F(GameTest, BackDropsTheSelectionThenOpensTheMenu)
{
  Start();
  Press("e2");
  ASSERT_EQ(Selected(), "e2");
  EXPECT_TRUE(game->Command('b'));
  EXPECT_EQ(Selected(), "");
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_TRUE(game->Command('b'));
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(game->desktop->current, Menu());
  game->Command('b'); // cancels
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_EQ(game->desktop->current, game->views.board);
}

TEST_F(GameTest, DifficultyCyclesWhileTheMenuStaysOpen)
{
  Start();
  game->Command('f');
  ASSERT_NE(Menu(), nullptr);
  const auto* menu = static_cast<xUi::eMenu*>(Menu());
  EXPECT_EQ(menu->items[2].caption, "Level: easy ~1325");
  game->Command('d');
  game->Command('d');
  // Up the ladder, round to the weakest level and up again to "easy".
  const char* captions[] = { "Level: solid ~1450",   "Level: steady ~1575", "Level: skilled ~1850",
                             "Level: normal ~2025",  "Level: strong ~2225", "Level: expert ~2475",
                             "Level: master ~2625",  "Level: elite ~2825",  "Level: hard ~2950",
                             "Level: beginner ~150", "Level: novice ~400",  "Level: learner ~625",
                             "Level: amateur ~750",  "Level: casual ~900",  "Level: keen ~1075",
                             "Level: easy ~1325" };
  for(const char* caption : captions)
  {
    game->Command('a');
    // Has to be an ASSERT: the captions are read through the pointer taken before, which would
    // dangle if choosing the line had closed the menu.
    ASSERT_EQ(Menu(), menu);
    EXPECT_EQ(menu->items[2].caption, caption);
    EXPECT_EQ(menu->text, "");
  }
  EXPECT_EQ(game->game.level, 0);
  game->Command('f');
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(GameTest, MenuStartsANewGameAsBlack)
{
  Start();
  // A move is made first so that a game is in progress and the menu asks before discarding it.
  Press("e2");
  Press("e4");
  game->Command('f');
  game->Command('d');
  game->Command('a');
  game->Command('d'); // the game in progress: "Discard this game"
  game->Command('a');
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_EQ(MoveList(), "");
  EXPECT_TRUE(game->views.board->flipped);
  EXPECT_EQ(PieceOn("e4"), -1);
  // The engine was already answering e4 when the menu opened; this is the turn of the new game,
  // which the engine begins as White.
  EXPECT_EQ(Turn(), eEngineTurn::EngineThinking);
  EXPECT_EQ(Play().turn.savedCursor, "d6");
  Pass();
  EXPECT_EQ(StatusBottom(), "thinking"); // painted before the engine's first search
  EXPECT_EQ(Plies(), 0);
}

TEST_F(GameTest, QuitEndsTheLoop)
{
  Start();
  // Update returns true as long as the game goes on, and false once "Quit" is chosen.
  EXPECT_TRUE(game->Update());
  game->Command('f');
  game->Command('u'); // from the first item up to the last, "Quit"
  game->Command('a');
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_FALSE(game->Update());
}

} // namespace
