#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mistake_deck.h"
#include "game/retry_check.h"
#include "game/retry_mode.h"
#include "tests/game/game_fixture.h"
#include "ui/side_panel.h"

// The player's mistakes tried again, driven through the shell without a display: from a
// reviewed game and from the deck kept across games.
namespace
{

const char* const ScholarsMate = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7";
// Black's 3...Nf6?? after 3. Qh5, which allows Qxf7#.
const char* const BeforeQh5 = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/8/PPPP1PPP/RNBQK1NR w KQkq - 2 3";
// Black's queen steps onto the rook's file; White's king walks away instead of taking it.
const char* const QueenHung = "4k3/8/8/q7/8/8/3R4/4K3 b - - 0 40";

// Indices into the board view's piece letters "KQRNBPkqrnbp".
enum { WhiteQueen = 1, BlackQueen = 7, BlackKnight = 9 };

eMistake Mistake(const char* fen, const char* setting, const char* played, const char* best)
{
  eMistake m;
  m.date = "2026.12.19";
  m.judgement = JudgedBlunder;
  m.fen = fen;
  m.setting = setting;
  m.played = played;
  m.best = best;
  return m;
}

class RetryMode : public GameTest
{
protected:
  eRetryMode* Retry() const { return TopIs("retry") ? &static_cast<eRetryMode&>(game->Top()) : nullptr; }
  void Move(const char* from, const char* to)
  {
    Press(from);
    Press(to);
  }
  // Passes until the engine has weighed the move tried; false if it never does.
  bool Weighed()
  {
    for(int pass = 0; pass < 20000 && Retry() && Retry()->Stage() == eRetryMode::Checking; ++pass)
    {
      Pass();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Retry() && Retry()->Stage() != eRetryMode::Checking;
  }
  // The footer and messages as one line, however they are broken to fit.
  static std::string Flat(std::string text)
  {
    for(char& c : text)
      c = c == '\n' ? ' ' : c;
    return text;
  }
  std::string Footer() const { return Flat(game->views.sidePanel->footer); }
};

TEST(RetryAllowance, AMoveIsFoundWithinFourPointsOfWinPercent)
{
  const struct
  {
    int best, tried;
    bool kept;
  } cases[] = {
    { 0, 0, true },      { 44, 40, true },    { 0, -43, true }, // 50 to 46.1 Win%
    { 0, -45, false },   { 44, -4, false },   { 300, 250, true }, { 300, 200, false },
    { 1000, 800, true }, { 1000, 700, false }, { 32000 - 1, 900, true }, // a mate and nine pawns up are both won
    { 32000 - 3, -32000 + 2, false }, { -200, -240, true }, { -200, -300, false },
  };
  for(const auto& c : cases)
    EXPECT_EQ(KeepsChances(c.best, c.tried), c.kept) << c.best << " " << c.tried;
}

TEST_F(RetryMode, FromAReviewTheBlunderIsTriedUntilAGoodMoveIsFound)
{
  WriteSavedGame(SavedText("black", "easy", ScholarsMate));
  Start();
  StartReview(Play());
  ASSERT_NE(Reviewed(), nullptr);
  game->Command('a');
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Flat(Message()->text).find("try your mistakes"), std::string::npos) << "not before the analysis is done";
  game->Command('s');
  EXPECT_NE(Reviewed(), nullptr) << "Start only closed the message";
  for(int pass = 0; pass < 10000 && !Reviewed()->Complete(); ++pass)
    Pass();
  ASSERT_TRUE(Reviewed()->Complete());
  const bool reviewFlipped = game->views.board->flipped;
  const size_t ply = Reviewed()->ply;

  const size_t shown = game->desktop->children.size();
  game->Command('y'); // the game's graph over the board
  ASSERT_EQ(game->desktop->children.size(), shown + 1);
  game->Command('a'); // the summary offers them
  ASSERT_NE(Message(), nullptr);
  EXPECT_NE(Flat(Message()->text).find("Start: try your mistakes again."), std::string::npos) << Message()->text;
  game->Command('s');
  ASSERT_NE(Retry(), nullptr);
  EXPECT_EQ(game->desktop->children.size(), shown) << "the graph gone from over the board tried on";
  EXPECT_TRUE(game->views.board->flipped) << "Black, the player, at the bottom";
  EXPECT_EQ(PieceOn("h5"), WhiteQueen) << "after 3. Qh5";
  EXPECT_TRUE(game->views.board->Marked("d1", xUi::eBoard::MarkLastMove));
  EXPECT_EQ(game->views.sidePanel->text, "Blunder\n1 of 1");
  EXPECT_EQ(Footer(), "You played 3...Nf6?? after 3. Qh5. Find better.");
  EXPECT_EQ(StatusBottom(), "L: give up");

  Move("g8", "f6"); // the game's own move
  EXPECT_EQ(Retry()->Stage(), eRetryMode::Trying);
  EXPECT_EQ(PieceOn("g8"), BlackKnight) << "refused, not played";
  EXPECT_EQ(StatusTop(), "try again");
  EXPECT_NE(Footer().find("the move of the game"), std::string::npos) << Footer();

  Move("a7", "a6"); // lets the mate happen all the same
  EXPECT_EQ(Retry()->Stage(), eRetryMode::Checking);
  EXPECT_EQ(StatusTop(), "checking");
  EXPECT_EQ(PieceOn("a6"), BlackPawn) << "on the board while the engine weighs it";
  ASSERT_TRUE(Weighed());
  EXPECT_EQ(Retry()->Stage(), eRetryMode::Trying);
  EXPECT_EQ(StatusTop(), "try again");
  EXPECT_EQ(PieceOn("a7"), BlackPawn) << "taken back";
  EXPECT_NE(Footer().find("3...a6: -#1"), std::string::npos) << Footer();
  EXPECT_EQ(Retry()->FoundCount() + Retry()->MissedCount(), 0) << "a wrong try does not end it";

  Move("d8", "e7"); // not the review's best, but it holds f7 as well
  ASSERT_TRUE(Weighed());
  EXPECT_EQ(Retry()->Stage(), eRetryMode::Found);
  EXPECT_EQ(StatusTop(), "found");
  EXPECT_EQ(PieceOn("e7"), BlackQueen) << "the black queen played";
  EXPECT_EQ(Retry()->FoundCount(), 1);
  EXPECT_EQ(StatusBottom(), "A: done");

  game->Command('a');
  ASSERT_NE(Message(), nullptr);
  EXPECT_EQ(Flat(Message()->text), "Mistakes tried again: 1 found, 0 missed.  Press any key to go on.");
  game->Command('y');
  ASSERT_NE(Reviewed(), nullptr) << "back in the review";
  EXPECT_EQ(Reviewed()->ply, ply);
  EXPECT_EQ(game->views.board->flipped, reviewFlipped);
  EXPECT_EQ(StatusTop(), "review");
  EXPECT_EQ(PieceOn("f7"), WhiteQueen) << "the review's position: White's queen mated on f7";
}

TEST_F(RetryMode, GivingUpShowsTheMoveAndTheEndCountsFoundAndMissed)
{
  WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5"));
  Start();
  ASSERT_TRUE(WaitForPlayer());
  const std::vector<eMistake> mistakes = { Mistake(BeforeQh5, "d1h5", "g8f6", "g7g6"),
                                           Mistake(QueenHung, "a5d5", "e1f1", "d2d5") };
  game->Enter(std::make_unique<eRetryMode>(*game, mistakes));
  ASSERT_NE(Retry(), nullptr);
  Press("g7"); // a piece picked, then given up on
  game->Command('n');
  EXPECT_EQ(Retry()->Stage(), eRetryMode::GaveUp);
  EXPECT_EQ(StatusTop(), "missed");
  EXPECT_EQ(Footer(), "3...g6 was best.");
  EXPECT_TRUE(game->views.board->Marked("g7", xUi::eBoard::MarkHintFrom));
  EXPECT_TRUE(game->views.board->Marked("g6", xUi::eBoard::MarkHintTo));
  EXPECT_EQ(Selected(), "") << "nothing stays picked";
  EXPECT_EQ(StatusBottom(), "A: next");

  game->Command('a');
  EXPECT_EQ(Retry()->Current(), 1u);
  EXPECT_FALSE(game->views.board->flipped) << "White to move: White at the bottom";
  EXPECT_EQ(Footer(), "You played 41. Kf1?? after 40...Qd5. Find better.");
  Move("d2", "d5"); // the review's best: found at once
  EXPECT_EQ(Retry()->Stage(), eRetryMode::Found);
  EXPECT_EQ(Footer(), "Found: 41. Rxd5.");
  game->Command('a');
  ASSERT_NE(Message(), nullptr);
  EXPECT_NE(Flat(Message()->text).find("1 found, 1 missed"), std::string::npos) << Message()->text;
  game->Command('y');
  EXPECT_TRUE(TopIs("play"));
  EXPECT_EQ(MoveList(), "e2e4 e7e5") << "the game as it was";
  EXPECT_EQ(PieceOn("e4"), WhitePawn);
  Move("g1", "f3");
  EXPECT_EQ(MoveList(), "e2e4 e7e5 g1f3") << "and it goes on";
}

TEST_F(RetryMode, TheDeckFromTheMenuNewestFirstAndFilledByReviews)
{
  Start();
  Choose("tr");
  ChooseLine("ym");
  ASSERT_NE(Message(), nullptr);
  EXPECT_NE(Flat(Message()->text).find("No mistakes of yours"), std::string::npos) << Message()->text;
  game->Command('y');

  // A review of a game of the player's adds its mistakes; the deck then starts with them. Of
  // a deck mended by hand, what the engine cannot set up is passed over.
  ASSERT_EQ(StoreMistakeDeck(MistakeDeckName, { Mistake(QueenHung, "a5d5", "e1f1", "d2d5"),
                                                Mistake("8/8/8/8/8/8/8/8 w - - 0 1", "", "e1f1", "d2d5"),
                                                Mistake(QueenHung, "h1h2", "e1f1", "d2d5") }),
            "");
  Dispose();
  WriteSavedGame(SavedText("black", "easy", ScholarsMate));
  Start();
  StartReview(Play());
  for(int pass = 0; pass < 10000 && !Reviewed()->Complete(); ++pass)
    Pass();
  const eMistakeDeckFile kept = LoadMistakeDeck(MistakeDeckName);
  ASSERT_EQ(kept.deck.size(), 4u);
  EXPECT_EQ(kept.deck[0].played, "g8f6") << "today's game first";
  EXPECT_EQ(kept.deck[0].fen, BeforeQh5);
  EXPECT_EQ(kept.deck[0].setting, "d1h5");
  EXPECT_EQ(kept.deck[0].judgement, JudgedBlunder);
  game->Command('b');
  OpenMistakeDeck(*game); // the menu's line, as above
  ASSERT_NE(Retry(), nullptr);
  EXPECT_EQ(game->views.sidePanel->text, "Blunder\n1 of 2");
  EXPECT_TRUE(game->views.board->flipped);
  game->Command('b');
  EXPECT_TRUE(TopIs("play")) << "left before anything was counted: nothing to tell";
}

} // namespace
