/*
 * Drives the whole shell by key commands and passes, and checks what the player gets to see: marks
 * on the board, the two status texts, the side panel and the menu. A case begins from a saved
 * game, which replays its moves, or from a FEN given straight to the engine, which leaves the
 * game's own move list alone. Start overwrites the game pointer, so a loop that starts a shell for
 * each case must Dispose of it before the next. Texts that the side panel shows are refreshed by
 * an update, so a pass comes before they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/engine_text.h"
#include "io/clock.h"
#include "tests/game/game_fixture.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/side_panel.h"

namespace
{

using xUi::eBoard;

const char* const InitialPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Every cell carrying the mark, a8 to h1.
std::string MarkedCells(const eBoard& board, eBoard::eMark mark)
{
  // Cells are joined without separators in board order, not in the order of a move: g1f3 comes out
  // as "f3g1", because rank 3 is visited before rank 1. No mark at all gives an empty string.
  std::string cells;
  for(char rank = '8'; rank >= '1'; --rank)
    for(char file = 'a'; file <= 'h'; ++file)
    {
      // The closing zero is needed both by Marked, which takes a C string, and by the append
      // below.
      const char cell[3] = { file, rank, '\0' };
      if(board.Marked(cell, mark))
        cells += cell;
    }
  return cells;
}

class Feedback : public GameTest
{
protected:
  // A position set up in the engine and shown, as a game could reach it.
  void SetUpPosition(const std::string& fen)
  {
    // Only the engine and the view learn of the position. The game keeps its move list and result,
    // so a test that depends on a check or on the side to move has to set those itself.
    AskEngine("position fen " + fen);
    Play().UpdateBoardPosition();
  }
  std::string Marked(eBoard::eMark mark) const { return MarkedCells(*game->views.board, mark); }
};

// A piece with no legal move can still be picked; it just has no targets, like the queen on d1 at
// the start or the bishop on e2 held by the rook on e7. Targets are legal moves and not merely
// reachable squares.
TEST_F(Feedback, PickedPieceAndItsLegalTargetsAreMarked)
{
  const struct
  {
    const char* fen;
    const char* cell;
    const char* targets; // a8 to h1
  } cases[] = {
    { InitialPosition, "e2", "e4e3" },
    { InitialPosition, "g1", "f3h3" },
    { InitialPosition, "d1", "" },                                  // hemmed in
    { "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2", "" },            // pinned
    { "4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1", "e4", "d6f6c5g5c3g3d2f2" },
  };
  Start();
  for(const auto& c : cases)
  {
    SetUpPosition(c.fen);
    Press(c.cell);
    EXPECT_EQ(Marked(eBoard::MarkPicked), c.cell) << c.fen;
    EXPECT_EQ(Marked(eBoard::MarkTarget), c.targets) << c.cell << " in " << c.fen;
    game->Command('b'); // dropped: no mark stays
    EXPECT_EQ(Marked(eBoard::MarkPicked), "") << c.fen;
    EXPECT_EQ(Marked(eBoard::MarkTarget), "") << c.fen;
  }
  Press("e6"); // an empty square is no pick
  EXPECT_EQ(Marked(eBoard::MarkPicked), "");
}

TEST_F(Feedback, AnotherOwnPieceIsPickedInsteadOfRefused)
{
  Start();
  Press("e2");
  Press("g1");
  EXPECT_EQ(Marked(eBoard::MarkPicked), "g1");
  EXPECT_EQ(Marked(eBoard::MarkTarget), "f3h3");
  EXPECT_EQ(Marked(eBoard::MarkRefused), "");
  // Playing f3 proves that the pick itself moved to the knight, and not just its mark: a pawn
  // still picked on e2 could not go there.
  Press("f3");
  EXPECT_EQ(MoveList(), "g1f3");
}

// In each case the game is over or the player has the move, so no engine reply can change the
// board before the mark is read.
TEST_F(Feedback, TheKingIsMarkedWhileInCheck)
{
  const struct
  {
    const char* side;
    std::string moves;
    const char* king;
  } cases[] = {
    { "white", "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7", "e8" }, // mated
    { "black", "e2e4 d7d5 f1b5", "e8" },                     // in check, Black to move
    { "white", "e2e4 d7d5 f1b5 c7c6", "" },                  // out of it
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText(c.side, "easy", c.moves));
    Start();
    EXPECT_EQ(Marked(eBoard::MarkCheck), c.king) << c.moves;
    Dispose();
  }
}

TEST_F(Feedback, LastMoveIsTintedUntilTheNextOne)
{
  WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5"));
  Start();
  EXPECT_EQ(Marked(eBoard::MarkLastMove), "e7e5");
  Press("g1");
  Press("f3");
  EXPECT_EQ(Marked(eBoard::MarkLastMove), "f3g1"); // the player's, while the engine thinks
  ASSERT_TRUE(WaitForPlayer());
  const std::string reply = EngineMove();
  // The order of the two cells depends on where the engine moved, so each is looked up by itself.
  // A length of 4 means exactly two cells, which rules out a tint left over from the player's
  // move.
  std::string expected = MarkedCells(*game->views.board, eBoard::MarkLastMove);
  EXPECT_EQ(expected.size(), 4u);
  EXPECT_NE(expected.find(reply.substr(0, 2)), std::string::npos) << reply;
  EXPECT_NE(expected.find(reply.substr(2, 2)), std::string::npos) << reply;
  game->Command('f');
  game->Command('a'); // "New game (white)", confirmed
  game->Command('d');
  game->Command('a');
  EXPECT_EQ(Marked(eBoard::MarkLastMove), "");
}

TEST_F(Feedback, IllegalMoveIsRefusedVisiblyForAMoment)
{
  const struct
  {
    const char* fen;
    const char* from;
    const char* to;
    const char* top; // after the refusal
  } cases[] = {
    { InitialPosition, "e2", "e5", "" },
    { InitialPosition, "e2", "e2", "" },
    { "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2", "d3", "" },  // pinned
    { "4k3/8/8/8/8/8/8/r3K3 w - - 0 1", "e1", "d1", "check" }, // still in check
  };
  Start();
  for(const auto& c : cases)
  {
    SetUpPosition(c.fen);
    // The position came from a FEN and no move was played to give check, so the result is set by
    // hand and the view updated again. Without it the status could not return to "check" once the
    // refusal ends.
    game->game.result = std::string(c.top) == "check" ? ResultCheck : ResultNone;
    Play().UpdateBoardPosition();
    Press(c.from);
    Press(c.to);
    EXPECT_EQ(StatusTop(), "illegal") << c.from << c.to;
    EXPECT_TRUE(game->views.board->Marked(c.from, eBoard::MarkRefused)) << c.from << c.to;
    EXPECT_TRUE(game->views.board->Marked(c.to, eBoard::MarkRefused)) << c.from << c.to;
    EXPECT_EQ(Play().pick.cell, "") << c.from << c.to;
    Pass();
    EXPECT_EQ(StatusTop(), "illegal") << "still on show";
    // Moving the stamp back by 1000 lets the refusal run out on the next pass, without a real
    // wait.
    Play().pick.refusedStamp = Clock() - 1000;
    Pass();
    EXPECT_EQ(StatusTop(), c.top) << c.from << c.to;
    EXPECT_EQ(Marked(eBoard::MarkRefused), "");
    EXPECT_EQ(MoveList(), "");
  }
}

TEST_F(Feedback, PromotionSelectorOpensOnlyForALegalPromotion)
{
  const struct
  {
    const char* fen;
    const char* from;
    const char* to;
    bool selector;
    const char* played; // the move played at once, if any
  } cases[] = {
    { "k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", true, "" },
    { "k3n3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", false, "" },       // blocked
    { "k2rn3/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "d8", true, "" },       // capturing
    { "k7/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7", "d8", false, "" },         // nothing to capture
    { "k3q3/4P3/8/8/8/8/8/r3K3 w - - 0 1", "e7", "e8", false, "" },      // in check
    { "k7/4R3/8/8/8/8/8/4K3 w - - 0 1", "e7", "e8", false, "e7e8" },     // a rook does not promote
    { "4K3/8/8/8/8/8/3p4/k7 b - - 0 1", "d2", "d1", true, "" },          // Black
  };
  // Each case needs a fresh shell, since an open selector or the rook's played move would carry
  // over into the next one.
  for(const auto& c : cases)
  {
    Start();
    SetUpPosition(c.fen);
    // The game works from its own start position, so Black's case has to put the FEN there as well
    // as in the engine.
    if(std::string(c.fen).find(" b ") != std::string::npos)
      game->game.start = "fen " + std::string(c.fen); // Black to move
    Press(c.from);
    Press(c.to);
    EXPECT_EQ(Selector() != nullptr, c.selector) << c.fen << " " << c.from << c.to;
    EXPECT_EQ(MoveList(), c.played) << c.fen;
    // Three endings are possible: the selector opens and nothing is played yet, the move is played
    // at once, or it is refused. Only the last one shows "illegal".
    if(!c.selector && !*c.played)
    {
      EXPECT_EQ(StatusTop(), "illegal") << c.fen;
    }
    Dispose();
  }
}

// The highlighted line follows the side just played: 0 is a new game as White, 1 as Black. A
// finished game needs no confirmation, so the second press starts the new one at once.
TEST_F(Feedback, GameOverSaysWhoWonAndSuggestsANewGame)
{
  const struct
  {
    const char* side;
    std::string moves;
    const char* top;
    const char* bottom;
    int suggested; // the menu's highlighted item
  } cases[] = {
    { "white", std::string(ScholarsMateButOne) + " h5f7", "checkmate", "you win", 0 },
    { "black", std::string(ScholarsMateButOne) + " h5f7", "checkmate", "you lose", 1 },
    { "black", LoydsStalemateButOne + " c8e6", "stalemate", "draw", 1 },
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText(c.side, "easy", c.moves));
    Start();
    EXPECT_EQ(StatusTop(), c.top) << c.side;
    EXPECT_EQ(StatusBottom(), c.bottom) << c.side;
    Pass();
    EXPECT_EQ(game->views.sidePanel->footer, "new game?") << c.side;
    game->Command('a');
    ASSERT_NE(Menu(), nullptr) << c.side;
    EXPECT_EQ(Menu()->choice, c.suggested) << c.side;
    game->Command('a'); // no question: the game is over
    EXPECT_EQ(Menu(), nullptr) << c.side;
    // Read before any further pass, so that the engine, which has White in the last two cases, has
    // had no chance to move.
    EXPECT_EQ(MoveList(), "") << c.side;
    Pass();
    EXPECT_EQ(game->views.sidePanel->footer, "") << c.side;
    Dispose();
  }
}

TEST_F(Feedback, DrawNamesItsReasonWhenTheEngineGivesOne)
{
  const struct
  {
    const char* reason;
    const char* footer;
  } cases[] = {
    { "", "new game?" },
    { "threefold\nrepetition", "threefold\nrepetition\nnew game?" },
    { "insuffi-\ncient\nmaterial", "insuffi-\ncient\nmaterial\nnew game?" },
  };
  Start();
  for(const auto& c : cases)
  {
    // The draw is written into the game instead of being played out. The reason is already broken
    // into lines for the panel and is shown as it is, with "new game?" under it; an empty reason
    // adds no blank line.
    game->game.moves = { eMove::Parse("e2e4") };
    game->game.result = ResultDraw;
    game->game.drawReason = c.reason;
    Play().UpdateBoardPosition();
    game->Update(); // the side panel's footer
    EXPECT_EQ(StatusTop(), "draw") << c.reason;
    EXPECT_EQ(StatusBottom(), "no winner") << c.reason;
    EXPECT_EQ(game->views.sidePanel->footer, c.footer) << c.reason;
  }
}

// The question opens with the refusing answer highlighted, so pressing "a" twice in haste keeps
// the game, and "d" is needed to reach the other answer. With no move played there is nothing to
// lose and no question comes.
TEST_F(Feedback, NewGameOverAGameInProgressAsksFirst)
{
  const struct
  {
    const char* what;
    const char* moves;
    const char* keys; // after opening the menu
    bool discarded;
  } cases[] = {
    { "no move yet", "", "a", true },
    { "hasty confirmation", "e2e4 e7e5", "aa", false },
    { "answered yes", "e2e4 e7e5", "ada", true },
    { "cancelled", "e2e4 e7e5", "ab", false },
    { "as Black, answered yes", "e2e4 e7e5", "dada", true },
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText("white", "easy", c.moves));
    Start();
    game->Command('f');
    for(const char* k = c.keys; *k; ++k)
      game->Command(*k);
    EXPECT_EQ(Menu(), nullptr) << c.what;
    // An empty list looks the same before and after a new game, hence the second condition. For
    // "ada" the list becomes "" and differs from "e2e4 e7e5", so both sides are false; for "no
    // move yet" both are true.
    EXPECT_EQ(MoveList() == c.moves, !c.discarded || !*c.moves) << c.what;
    Dispose();
  }
}

// One ply goes when the player moved last, two when the engine has answered. After h5f7 the list
// has seven plies: White, who gave mate, goes back to six, and Black, who was mated, to five. As
// Black after e2e4 alone there is no move of the player's to undo.
TEST_F(Feedback, TakebackReturnsToThePlayersTurnBeforeTheirLastMove)
{
  const struct
  {
    const char* side;
    std::string moves;
    std::string after; // "-" when nothing can be taken back
  } cases[] = {
    { "white", "", "-" },
    { "white", "e2e4 e7e5", "" },
    { "white", "e2e4 e7e5 g1f3 b8c6", "e2e4 e7e5" },
    { "black", "e2e4", "-" },
    { "black", "e2e4 e7e5 g1f3", "e2e4" },
    { "white", std::string(ScholarsMateButOne) + " h5f7", ScholarsMateButOne },       // the player mated
    { "black", std::string(ScholarsMateButOne) + " h5f7", "e2e4 e7e5 f1c4 b8c6 d1h5" }, // the player was mated
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText(c.side, "easy", c.moves));
    Start();
    ASSERT_EQ(Turn(), eEngineTurn::PlayerTurn) << c.moves;
    const bool taken = c.after != "-";
    // The key counts as handled even when there is nothing to take back, so success shows in the
    // move list and not in the returned value.
    EXPECT_TRUE(game->Command('g'));
    const std::string expected = taken ? c.after : c.moves;
    EXPECT_EQ(MoveList(), expected) << c.side << ": " << c.moves;
    EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn) << c.moves;
    EXPECT_FALSE(game->game.Finished()) << c.moves;
    EXPECT_NE(Cursor(), "") << c.moves;
    EXPECT_EQ(game->views.sidePanel->moves.size(), size_t(Plies())) << c.moves;
    if(taken)
    {
      // The last four characters are the two squares of the last move left. Marks come in board
      // order, so only the lengths are compared: 4 after "e2e4 e7e5", 0 once the list is empty.
      const std::string last = expected.size() >= 4 ? expected.substr(expected.size() - 4) : "";
      EXPECT_EQ(Marked(eBoard::MarkLastMove).size(), last.size()) << c.moves;
    }
    // The engine plays on from the same position as the board shows.
    EXPECT_EQ(WordsOfReply(AskEngine("san startpos " + MoveList())), game->views.sidePanel->moves);
    // The file is compared whole, so the extra line must appear after a real takeback and must be
    // absent when nothing was taken back.
    game->Store();
    // A takeback leaves the game unrated, resumed too.
    EXPECT_EQ(ReadSavedGame(), SavedText(c.side, "easy", expected) + (taken ? "unrated: yes\n" : "")) << c.moves;
    Dispose();
  }
}

TEST_F(Feedback, TakebackGoesBackToTheStartAndOnlyOnThePlayersTurn)
{
  WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6"));
  Start();
  // Six plies shrink to four, two and none; the fourth press finds the start and changes nothing.
  for(const char* after : { "e2e4 e7e5 g1f3 b8c6", "e2e4 e7e5", "", "" })
  {
    game->Command('g');
    EXPECT_EQ(MoveList(), after);
  }
  EXPECT_EQ(PieceOn("e2"), WhitePawn);
  EXPECT_EQ(PieceOn("e7"), BlackPawn);
  Press("d2");
  Press("d4");
  ASSERT_EQ(Turn(), eEngineTurn::EngineThinking);
  EXPECT_TRUE(game->Command('g'));
  EXPECT_EQ(MoveList(), "d2d4"); // the engine has the move: nothing is taken back
}

TEST_F(Feedback, HintShowsTheEnginesChoiceWithoutPlayingIt)
{
  Start();
  EXPECT_TRUE(game->Command('n'));
  EXPECT_EQ(Turn(), eEngineTurn::PlayerHint);
  Pass();
  EXPECT_EQ(StatusBottom(), "thinking"); // painted before the search
  ASSERT_TRUE(WaitForPlayer());
  EXPECT_EQ(MoveList(), "");
  EXPECT_EQ(StatusBottom(), "your turn");
  EXPECT_EQ(Cursor(), "e3");
  // Two characters each means one cell per mark. Together they must form a move from the engine's
  // own list, where no promotion letter can occur in the first position.
  const std::string from = Marked(eBoard::MarkHintFrom), to = Marked(eBoard::MarkHintTo);
  ASSERT_EQ(from.size(), 2u);
  ASSERT_EQ(to.size(), 2u);
  const std::vector<std::string> legal = WordsOfReply(AskEngine("legalmoves"));
  EXPECT_NE(std::find(legal.begin(), legal.end(), from + to), legal.end()) << from << to;

  Press("g1"); // any move of the player clears it
  Press("f3");
  EXPECT_EQ(Marked(eBoard::MarkHintFrom), "");
  EXPECT_EQ(Marked(eBoard::MarkHintTo), "");
  EXPECT_TRUE(game->Command('n')); // the engine's turn: no hint
  EXPECT_EQ(Turn(), eEngineTurn::EngineThinking);
}

TEST_F(Feedback, NoHintOnceTheGameIsOver)
{
  WriteSavedGame(SavedText("white", "easy", std::string(ScholarsMateButOne) + " h5f7"));
  Start();
  game->Command('n');
  // A finished game rests in PlayerTurn, so an ignored key leaves the state as it was instead of
  // going to PlayerHint.
  EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn);
}

// Seventeen plies end on White's ninth move, so the last line holds a number and a single move. It
// is Black's turn, the player's, and the engine adds nothing meanwhile.
TEST_F(Feedback, SidePanelShowsSideLevelAndTheMovesInShortNotation)
{
  WriteSavedGame(SavedText("black", "hard",
                           "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1g1 f7f6 d2d4 e5d4 f3d4 c6c5 d4b3 d8d1 f1d1"));
  Start();
  Pass();
  EXPECT_EQ(game->views.sidePanel->text, "you: black\nhard");
  const std::vector<std::string> expected = { "e4",  "e5", "Nf3", "Nc6", "Bb5", "a6",  "Bxc6", "dxc6", "O-O",
                                              "f6",  "d4", "exd4", "Nxd4", "c5", "Nb3", "Qxd1", "Rxd1" };
  EXPECT_EQ(game->views.sidePanel->moves, expected);
  const std::vector<std::string> lines = game->views.sidePanel->VisibleMoveLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), " 9 Rxd1"); // scrolled to the latest
  game->Command('f');
  game->Command('d');
  game->Command('d');
  game->Command('a'); // difficulty: from hard, the strongest, round to the weakest
  game->Command('b');
  Pass();
  EXPECT_EQ(game->views.sidePanel->text, "you: black\nbeginner");
}

} // namespace
