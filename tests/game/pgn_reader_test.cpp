/*
 * Checks the way back from PGN text to games, first on strings and then through the running game.
 * ReadPgn splits a text into games with their tags, result and bare moves, and reports an error
 * when none can be read. FirstWholeGame finds where to begin in a record whose front is cut off.
 * The last test goes the whole way: from a record on disk through the menu and the list of past
 * games into review, and back to the game in progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pgn_reader.h"
#include "game/review.h"
#include "tests/game/game_fixture.h"
#include "ui/menu.h"

namespace
{

// One space between words and none at the ends, so a whole move list compares as a single string.
std::string Joined(const std::vector<std::string>& words)
{
  std::string text;
  for(const std::string& word : words)
    text += (text.empty() ? "" : " ") + word;
  return text;
}

TEST(PgnReader, ReadsTheGamesOwnRecordAndOtherProgramsPgn)
{
  // Move numbers, brace comments, NAGs and side lines, nested ones too, are dropped, while marks
  // written on a move such as "?!" stay with it. The open parenthesis in the rest-of-line comment
  // must not start a side line, or the moves after it would be lost.
  const struct
  {
    const char* what;
    std::string text;
    size_t games;
    const char* white; // of the last game
    const char* result;
    const char* moves;
  } cases[] = {
    { "the game's own record",
      "[Event \"Varnok Chess game\"]\n[Site \"?\"]\n[Date \"2026.12.16\"]\n[Round \"-\"]\n[White \"Player\"]\n"
      "[Black \"Varnok Chess (easy)\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# {checkmate} "
      "1-0\n\n",
      1, "Player", "1-0", "e4 e5 Bc4 Nc6 Qh5 Nf6 Qxf7#" },
    { "CRLF, comments, glyphs, NAGs and side lines",
      "[White \"A\"]\r\n[Black \"B\"]\r\n[Result \"*\"]\r\n\r\n1. e4 {best by test} e5 $1 2. Nf3?! (2. f4 exf4 (2... "
      "d5)) Nc6 ; a rest-of-line comment (\r\n3. Bb5 *\r\n",
      1, "A", "*", "e4 e5 Nf3?! Nc6 Bb5" },
    { "evaluations and numbers glued to moves",
      "[White \"X\"]\n[Result \"0-1\"]\n\n1.e4 {[%eval 0.32]} 1...e5 {[%eval 0.2]} 2.Qh5?? Nc6 0-1\n", 1, "X", "0-1",
      "e4 e5 Qh5?? Nc6" },
    { "several games, the last read", "[White \"one\"]\n\n1. d4 d5 1/2-1/2\n\n[White \"two\"]\n\n1. c4 *\n", 2, "two",
      "*", "c4" },
    { "a tag escaping quotes", "[White \"the \\\"best\\\"\"]\n\n1. e4 *\n", 1, "the \"best\"", "*", "e4" },
    { "moves without tags", "1. e4 e5 2. O-O-O e8=Q+ *\n", 1, "", "*", "e4 e5 O-O-O e8=Q+" },
  };
  for(const auto& c : cases)
  {
    std::vector<ePgnEntry> games;
    std::string error;
    ASSERT_TRUE(ReadPgn(c.text, games, error)) << c.what << ": " << error;
    ASSERT_EQ(games.size(), c.games) << c.what;
    // The last game is checked because it comes out right only if the ones before it ended where
    // they should.
    EXPECT_EQ(games.back().white, c.white) << c.what;
    EXPECT_EQ(games.back().result, c.result) << c.what;
    EXPECT_EQ(Joined(games.back().moves), c.moves) << c.what;
  }
}

TEST(PgnReader, RejectsWhatHoldsNoGame)
{
  const struct
  {
    std::string text;
    const char* error;
  } cases[] = {
    { "", "no game could be read from it" },
    { "\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage", "no game could be read from it" },
    { SavedText("white", "easy", "e2e4"), "no game could be read from it" },
    { "{ only a comment }", "no game could be read from it" },
    { std::string(MaxPgnBytes + 1, ' '), "the file is larger than 8 MB" },
  };
  for(const auto& c : cases)
  {
    std::vector<ePgnEntry> games;
    std::string error;
    // Shows only the beginning of the text, since one case is over 8 MB long.
    EXPECT_FALSE(ReadPgn(c.text, games, error)) << c.text.substr(0, 20);
    EXPECT_EQ(error, c.error) << c.text.substr(0, 20);
  }
  // A game with words that are no moves is left out; the good ones are kept.
  std::vector<ePgnEntry> games;
  std::string error;
  // Still a success, as one game is left. The tags of the bad game were fine, but "hello" and
  // "world" are no moves, so all of it is dropped.
  EXPECT_TRUE(ReadPgn("[White \"good\"]\n\n1. e4 *\n\n[White \"bad\"]\n\n1. e4 hello world *\n", games, error));
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].white, "good");
}

TEST(PgnReader, AFewThousandGamesAreReadWhole)
{
  std::string text;
  for(int i = 0; i < 3000; ++i)
    text += "[Event \"Varnok Chess game\"]\n[White \"Player\"]\n[Black \"Varnok Chess (hard)\"]\n[Result \"0-1\"]\n\n"
            "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 0-1\n\n";
  std::vector<ePgnEntry> games;
  std::string error;
  ASSERT_TRUE(ReadPgn(text, games, error));
  EXPECT_EQ(games.size(), 3000u);
  // Eight numbered moves are 16 plies; the numbers and the result do not count.
  EXPECT_EQ(games.back().moves.size(), 16u);
}

TEST(PgnReader, ACutRecordBeginsAtItsFirstWholeGame)
{
  const struct
  {
    std::string text;
    // Offset of the first game known to be whole. In the second case a tag already begins at 8,
    // but it belongs to the cut game, so the answer is 31, after that game's moves. Without any
    // tag it is the length of the text, 15, which leaves nothing to read.
    size_t start;
  } cases[] = {
    { "Nf3 1-0\n\n[White \"Player\"]\n[Black \"x\"]\n", 9 },   // cut in a game's moves
    { "ck \"x\"]\n[Result \"*\"]\n\n1. e4 *\n\n[White \"a\"]\n", 31 }, // in its tags: not the next tag
    { "e4 *\r\n\r\n[White \"a\"]\r\n", 8 },                    // CRLF line ends
    { std::string(5, '\0') + "\n[White \"a\"]\n", 6 },               // a hole, then one game
    { "1. e4 e5 2. Nf3", 15 },                                      // no tag at all
  };
  for(const auto& c : cases)
    EXPECT_EQ(FirstWholeGame(c.text), c.start) << c.text;
}

TEST_F(GameTest, PastGamesAreListedNewestFirstAndOpenInReview)
{
  // The record runs from old to new, and the list must turn that round. The stream is closed at
  // the end of this statement, so the file is complete when it is read below.
  std::ofstream("varnok-chess.pgn", std::ios::binary)
    << "[Date \"2026.12.01\"]\n[White \"Player\"]\n[Black \"Varnok Chess (easy)\"]\n[Result \"1-0\"]\n\n"
       "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# {checkmate} 1-0\n\n"
       "[Date \"2026.12.02\"]\n[White \"Varnok Chess (hard)\"]\n[Black \"Player\"]\n[Result \"1-0\"]\n\n"
       "1. f3 e5 2. g4 Qh4# 0-1\n\n";
  const std::string before = ReadSavedGame("varnok-chess.pgn");
  // A game in progress, to show afterwards that a review leaves it as it was.
  WriteSavedGame(SavedText("white", "easy", "d2d4"));
  Start();
  ASSERT_TRUE(WaitForPlayer());
  Play().OpenMenu();
  auto* menu = static_cast<xUi::eMenu*>(Menu());
  // Looks for the line by its key, so other lines may be added or moved without changing this
  // test.
  while(menu->items[size_t(menu->choice)].key != "past")
    game->Command('d');
  game->Command('a');
  // The list of games is a menu of its own, so the pointer has to be fetched again.
  menu = static_cast<xUi::eMenu*>(Menu());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 2u);
  // The player's colour, the result, month and day, the number of full moves and the level. Seven
  // plies count as 4 moves, four plies as 2.
  EXPECT_EQ(menu->items[0].caption, "B 1-0 12.02 2 hard");
  EXPECT_EQ(menu->items[1].caption, "W 1-0 12.01 4 easy");
  game->Command('d');
  game->Command('a'); // the older game
  ASSERT_NE(Reviewed(), nullptr);
  EXPECT_EQ(Reviewed()->moves.size(), 7u);
  // Review holds moves by their squares, so Qxf7# from the record becomes h5f7.
  EXPECT_EQ(Reviewed()->moves.back(), "h5f7");
  // Review opens at the end of the game, after the last of its seven plies.
  EXPECT_EQ(StatusBottom(), "7/7");
  game->Command('b');
  // Only the first move is compared, as the engine's reply after it may differ.
  EXPECT_EQ(MoveList().compare(0, 4, "d2d4"), 0) << "the game in progress is back";
  EXPECT_EQ(PieceOn("d4"), WhitePawn);
  EXPECT_EQ(ReadSavedGame("varnok-chess.pgn"), before) << "the record is only read";
}

} // namespace
