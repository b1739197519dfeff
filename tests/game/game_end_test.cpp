/*
 * Plays the closing move of a stored game through the shell and checks how the end is detected,
 * shown and recorded, and that the book still answers late in the opening. Each game is loaded one
 * player move short of its end, because loading does not write to the record; the move made by key
 * presses does.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/engine_text.h"
#include "tests/game/game_fixture.h"
#include "ui/side_panel.h"

namespace
{

TEST_F(GameTest, FirstRepetitionDoesNotEndTheGame)
{
  WriteSavedGame(SavedText("black", "easy", "g1f3 g8f6 f3g1"));
  Start();
  Press("f6");
  Press("g8");
  EXPECT_EQ(game->moveList, "g1f3 g8f6 f3g1 f6g8");
  EXPECT_FALSE(game->Finished());
  EXPECT_EQ(StatusTop(), "");
  EXPECT_EQ(game->moveState, eGame::EngineThinking);
}

// The first position counts as its own first occurrence; the knights bring it back after plies 4
// and 8, so the eighth ply makes the third.
TEST_F(GameTest, ThirdOccurrenceIsADrawByRepetition)
{
  WriteSavedGame(SavedText("black", "easy", "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1"));
  Start();
  Press("f6");
  Press("g8");
  EXPECT_TRUE(game->Finished());
  EXPECT_EQ(game->outcome, "draw by repetition");
  EXPECT_EQ(StatusTop(), "draw");
  EXPECT_EQ(StatusBottom(), "no winner");
  Pass();
  EXPECT_EQ(game->sidePanel->footer, "threefold\nrepetition\nnew game?");
}

TEST_F(GameTest, FinishedGamesAreAppendedAsPgn)
{
  const struct
  {
    const char* side;
    const char* moves;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
    { "white", "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6", "h5", "f7",
      "[White \"Player\"]\n[Black \"Varnok Chess (easy)\"]\n[Result \"1-0\"]\n"
      "[ECO \"C23\"]\n[Opening \"Bishop's Opening\"]\n\n"
      "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# {checkmate} 1-0\n\n" },
    { "black", "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1", "f6", "g8",
      // The last named position reached names the game: 1. Nf3 Nf6 again after 3... Nf6.
      "[White \"Varnok Chess (easy)\"]\n[Black \"Player\"]\n[Result \"1/2-1/2\"]\n"
      "[ECO \"A05\"]\n[Opening \"Zukertort Opening\"]\n\n"
      "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 {draw by repetition} 1/2-1/2\n\n" },
  };
  std::string all;
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText(c.side, "easy", c.moves));
    Start();
    EXPECT_EQ(ReadSavedGame("varnok-chess.pgn"), all) << "a stored game is not recorded on loading";
    Press(c.from);
    Press(c.to);
    ASSERT_TRUE(game->Finished());
    const std::string pgn = ReadSavedGame("varnok-chess.pgn");
    // Earlier games must still stand unchanged at the front. The assertion also guards the next
    // line, since substr throws when the text is shorter than the offset.
    ASSERT_EQ(pgn.compare(0, all.size(), all), 0) << "appended";
    const std::string added = pgn.substr(all.size());
    const std::string head = "[Event \"Varnok Chess game\"]\n[Site \"?\"]\n[Date \"";
    EXPECT_EQ(added.compare(0, head.size(), head), 0) << added;
    // The date changes from day to day, so the exact comparison starts at the first tag after it.
    EXPECT_EQ(added.substr(added.find("[White")), c.expected);
    all = pgn;
    Dispose();
  }
}

TEST_F(GameTest, TheBookAnswersAtEveryLevelPastTheTenthPly)
{
  // Thirteen plies of a line the book follows to its twentieth: a search at "hard" would
  // be asked for here, but the book has the move.
  WriteSavedGame(SavedText("white", "hard", "e2e4 e7e5 g1f3 g8f6 f3e5 d7d6 e5f3 f6e4 d2d4 d6d5 f1d3 f8e7 e1g1"));
  Start();
  ASSERT_EQ(game->plyCount, 13);
  AskEngine("setoption name Best Book Move value true");
  const std::string reply = AskEngine("bookmove");
  std::string bookMove;
  const bool inBook = BookMoveOfReply(reply, bookMove);
  // Without a book move the wait is skipped, which saves a search at "hard" that could take
  // minutes.
  const bool answered = inBook && WaitForPlayer();
  // The option is put back before the assertions, because a failed one leaves the test at once and
  // the engine, shared by the whole process, would keep the setting for later tests.
  AskEngine("setoption name Best Book Move value false");
  ASSERT_TRUE(inBook) << reply;
  ASSERT_TRUE(answered);
  EXPECT_EQ(game->engineMove, bookMove);
}

} // namespace
