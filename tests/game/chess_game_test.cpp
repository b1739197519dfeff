/*
 * Checks the game's value types on their own, with no engine started: moves read from text and
 * written back, results, takebacks, two-player games, the position command and the validity check.
 * Most tests walk a table whose rows hold move text and the strings expected back. GameOf turns
 * such a row into a game, and nearly everything asked of it follows from the number of plies, the
 * starting side and the stored result.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/chess_game.h"

namespace
{

TEST(Move, ReadsCoordinateTextAndNothingElse)
{
  // Only the form of the text counts, as there is no board at hand: a1h8 reads as a move whatever
  // stands there. A fifth letter must name a promotion piece, so e7e8k is refused, and so is 0000,
  // the null move of UCI.
  const struct
  {
    const char* text;
    bool move;
  } cases[] = {
    { "e2e4", true },   { "e7e8q", true },   { "a1h8", true },   { "h2h1n", true }, { "", false },
    { "e2", false },    { "e2e4qq", false }, { "e9e4", false },  { "i2e4", false }, { "e7e8k", false },
    { "E2E4", false },  { "e2e4 ", false },  { "0000", false },
  };
  for(const auto& c : cases)
  {
    const eMove move = eMove::Parse(c.text);
    EXPECT_EQ(!move.None(), c.move) << c.text;
    // A refused text leaves a move that writes as nothing, while an accepted one must come back
    // letter for letter.
    EXPECT_EQ(move.Text(), c.move ? c.text : "") << c.text;
  }
  // PromotedTo gives back a new move and leaves this one as it was, which the last comparison of
  // the test relies on.
  const eMove promotion = eMove::Parse("e7e8");
  EXPECT_STREQ(promotion.From(), "e7");
  EXPECT_STREQ(promotion.To(), "e8");
  EXPECT_EQ(promotion.PromotedTo('n').Text(), "e7e8n");
  EXPECT_EQ(promotion.PromotedTo('n').Promotion(), 'n');
  EXPECT_TRUE(eMove().None());
  EXPECT_NE(promotion, promotion.PromotedTo('q'));
}

TEST(ChessGame, MoveListsReadWholeOrNotAtAll)
{
  std::vector<eMove> moves;
  ASSERT_TRUE(ParseMoves("  e2e4   e7e5 g1f3 ", moves));
  // The extra spaces are gone: moves are written with a single space between them, and the count
  // says how many plies from the start to write.
  EXPECT_EQ(MovesText(moves, moves.size()), "e2e4 e7e5 g1f3");
  EXPECT_EQ(MovesText(moves, 2), "e2e4 e7e5");
  // The first move is good, but the stray x on the second makes the whole list fail.
  EXPECT_FALSE(ParseMoves("e2e4 e7e5x", moves));
}

// The move text is checked with EXPECT because ASSERT can't be used in a function that returns a
// value; a bad row is reported and the test runs on.
eChessGame GameOf(const std::string& moves, bool playerBlack, eResult result)
{
  eChessGame game;
  EXPECT_TRUE(ParseMoves(moves, game.moves));
  game.playerBlack = playerBlack;
  game.result = result;
  return game;
}

TEST(ChessGame, ResultAndEndForEitherSide)
{
  // A mate is lost by the side to move: after the four plies here that is White, so the score is
  // 0-1 whichever side the player has. A resignation is the player's own, so after the same single
  // ply it gives 0-1 or 1-0 by playerBlack. A check is no end, hence the star.
  const struct
  {
    const char* moves;
    bool playerBlack;
    eResult result;
    const char* pgn;
    const char* end;
  } cases[] = {
    { "f2f3 e7e5 g2g4 d8h4", false, ResultMate, "0-1", "you lose" },
    { "f2f3 e7e5 g2g4 d8h4", true, ResultMate, "0-1", "you win" },
    { "e2e4", false, ResultResigned, "0-1", "you lose" },
    { "e2e4", true, ResultResigned, "1-0", "you lose" },
    { "e2e4", false, ResultDrawAgreed, "1/2-1/2", "agreed" },
    { "e2e4", false, ResultStalemate, "1/2-1/2", "draw" },
    { "e2e4", false, ResultDraw, "1/2-1/2", "no winner" },
    { "e2e4", false, ResultCheck, "*", "no winner" },
  };
  for(const auto& c : cases)
  {
    const eChessGame game = GameOf(c.moves, c.playerBlack, c.result);
    EXPECT_EQ(game.PgnResult(), c.pgn) << c.moves << " " << c.result;
    EXPECT_EQ(game.EndText(), c.end) << c.moves << " " << c.result;
  }
}

TEST(ChessGame, TakebackGoesBackToThePlayersTurnBeforeTheirLastMove)
{
  // What is kept must leave the player to move, an even number of plies for White and an odd one
  // for Black. From four plies White goes back to two and Black to three; from three White drops
  // just one.
  const struct
  {
    const char* moves;
    bool playerBlack;
    bool taken;
    const char* kept;
  } cases[] = {
    { "e2e4 e7e5 g1f3 b8c6", false, true, "e2e4 e7e5" },
    { "e2e4 e7e5 g1f3", false, true, "e2e4 e7e5" }, // the engine has not answered yet
    { "e2e4", false, true, "" },
    { "", false, false, "" },
    { "e2e4 e7e5 g1f3 b8c6", true, true, "e2e4 e7e5 g1f3" },
    { "e2e4", true, false, "" }, // Black has not moved
  };
  for(const auto& c : cases)
  {
    // The game starts out as finished, so that the checks below show a takeback clearing both the
    // result and its words.
    eChessGame game = GameOf(c.moves, c.playerBlack, ResultMate);
    game.outcome = "checkmate";
    eChessGame before;
    ASSERT_EQ(game.TakenBack(before), c.taken) << c.moves;
    if(!c.taken)
      continue;
    EXPECT_EQ(before.MoveText(), c.kept) << c.moves;
    EXPECT_EQ(before.result, ResultNone);
    EXPECT_EQ(before.outcome, "");
    EXPECT_TRUE(before.PlayerToMove()) << c.moves;
  }
}

// Between two players the player is whoever has the move: the one mated or resigning loses,
// and a takeback is the last ply alone.
TEST(ChessGame, BetweenTwoPlayersTheSideToMoveIsThePlayer)
{
  const struct
  {
    const char* moves;
    eResult result;
    const char* pgn;
    const char* end;
  } ends[] = {
    { "f2f3 e7e5 g2g4 d8h4", ResultMate, "0-1", "black wins" },
    { "e2e4", ResultResigned, "1-0", "white wins" },
    { "e2e4 e7e5", ResultResigned, "0-1", "black wins" },
    { "e2e4", ResultStalemate, "1/2-1/2", "draw" },
  };
  for(const auto& c : ends)
  {
    // The side passed here is White throughout, yet PlayerBlack follows the move: after e2e4 it is
    // Black who resigns, giving 1-0.
    eChessGame game = GameOf(c.moves, false, c.result);
    game.twoPlayers = true;
    EXPECT_TRUE(game.PlayerToMove()) << c.moves;
    EXPECT_EQ(game.PlayerBlack(), game.BlackToMove()) << c.moves;
    EXPECT_EQ(game.PgnResult(), c.pgn) << c.moves << " " << c.result;
    EXPECT_EQ(game.EndText(), c.end) << c.moves << " " << c.result;
  }
  const struct
  {
    const char* moves;
    bool taken;
    const char* kept;
  } takebacks[] = { { "e2e4 e7e5 g1f3", true, "e2e4 e7e5" }, { "e2e4", true, "" }, { "", false, "" } };
  for(const auto& c : takebacks)
  {
    eChessGame game = GameOf(c.moves, false, ResultNone);
    game.twoPlayers = true;
    eChessGame before;
    ASSERT_EQ(game.TakenBack(before), c.taken) << c.moves;
    // Checked for a refused takeback too, where the untouched game still has no moves.
    EXPECT_EQ(before.MoveText(), c.kept) << c.moves;
  }
}

TEST(ChessGame, AStartFromAPositionCountsItsSideToMove)
{
  eChessGame game;
  ASSERT_TRUE(ParseMoves("e2e4 e7e5", game.moves));
  EXPECT_EQ(game.PositionCommand(), "position startpos moves e2e4 e7e5");
  // The argument limits the plies sent; with 0 the word "moves" is left out as well.
  EXPECT_EQ(game.PositionCommand(1), "position startpos moves e2e4");
  EXPECT_EQ(game.PositionCommand(0), "position startpos");
  EXPECT_FALSE(game.BlackToMove());
  game.start = "fen 4k3/8/8/8/8/8/3p4/4K3 b - - 0 1";
  // Parsing replaces the list rather than adding to it: the command below has d2d1q alone, without
  // the two earlier moves.
  ASSERT_TRUE(ParseMoves("d2d1q", game.moves));
  EXPECT_TRUE(game.BlackStarts());
  // Black starts and one ply is played, so it is White's turn; counting plies alone would say
  // Black.
  EXPECT_FALSE(game.BlackToMove());
  EXPECT_EQ(game.PositionCommand(), "position fen 4k3/8/8/8/8/8/3p4/4K3 b - - 0 1 moves d2d1q");
}

#ifdef VARNOK_CHECKS
TEST(ChessGame, ValidityCheckCatchesAnEndThatDoesNotFit)
{
  eChessGame game = GameOf("e2e4", false, ResultNone);
  EXPECT_TRUE(game.IsOk());
  game.outcome = "checkmate"; // words for an end while the game goes on
  EXPECT_FALSE(game.IsOk());
  game = GameOf("e2e4", false, ResultMate);
  game.drawReason = "repetition";
  EXPECT_FALSE(game.IsOk());
  // A new game each time, so that the level is the only thing wrong with this one.
  game = GameOf("e2e4", false, ResultNone);
  game.level = 99;
  EXPECT_FALSE(game.IsOk());
}
#endif

} // namespace
