/*
 * Checks the text of a saved game, first through ParseSavedGame and SavedGameText alone, then
 * through the shell and its file on disk. Reading accepts any order of lines, any case of keys and
 * uneven spacing, while writing has one fixed form. Text that cannot be read is reported in the
 * fault field, and the shell keeps a copy of such a file under a second name before storing over
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/difficulty.h"
#include "game/saved_game_text.h"
#include "tests/game/game_fixture.h"

namespace
{

TEST(SavedGameText, ReadTolerantly)
{
  // The difficulty is an index, not a measure of strength: easy, normal and hard are 0 to 2, while
  // the weakest, beginner, is 3. Moves come out with single spaces between them, whatever
  // separated them in the text.
  const struct
  {
    const char* what;
    std::string text;
    bool black;
    int difficulty;
    const char* moves;
  } cases[] = {
    { "as stored", "side: black\ndifficulty: hard\nmoves: e2e4 e7e5\n", true, 2, "e2e4 e7e5" },
    { "CRLF line ends", "side: black\r\ndifficulty: hard\r\nmoves: e2e4 e7e5\r\n", true, 2, "e2e4 e7e5" },
    { "keys and names in any case", "Side: Black\nDIFFICULTY: Normal\nMoves: e2e4\n", true, 1, "e2e4" },
    { "no space after the colon", "side:black\ndifficulty:hard\nmoves:e2e4\n", true, 2, "e2e4" },
    { "spaces around keys and values", "  side :  black \n\tdifficulty\t: hard\nmoves :  e2e4  \n", true, 2, "e2e4" },
    { "runs of spaces between moves", "side: white\ndifficulty: easy\nmoves: e2e4  e7e5 \t g1f3 \n", false, 0,
      "e2e4 e7e5 g1f3" },
    { "no final line feed", "side: white\ndifficulty: normal\nmoves: d2d4", false, 1, "d2d4" },
    { "blank lines and another order", "\nmoves: d2d4\n\ndifficulty: hard\nside: black\n\n", true, 2, "d2d4" },
    { "an empty move list", "side: white\ndifficulty: easy\nmoves: \n", false, 0, "" },
    { "the weakest level", "side: white\ndifficulty: beginner\nmoves: e2e4\n", false, 3, "e2e4" },
    { "the levels below easy", "side: black\ndifficulty: Novice\nmoves: \n", true, 4, "" },
    { "learner", "side: white\ndifficulty: learner\nmoves: \n", false, 5, "" },
    { "casual", "side: white\ndifficulty: casual\nmoves: \n", false, 6, "" },
  };
  for(const auto& c : cases)
  {
    const eSavedGame game = ParseSavedGame(c.text);
    EXPECT_EQ(game.black, c.black) << c.what;
    EXPECT_EQ(game.difficulty, c.difficulty) << c.what;
    EXPECT_EQ(game.moves, c.moves) << c.what;
    EXPECT_EQ(game.fault, "") << c.what;
  }
}

TEST(SavedGameText, FaultsAreNamed)
{
  // The bytes include a zero, so the string below is built with an explicit length; built from the
  // pointer alone it would end there. The 1 taken off is the literal's own terminator.
  static const char Noise[] = "\x89PNG\r\n\x1a\n\0\xff\xfe garbage\n";
  // A bad line is named with its number, a missing one without. Only one fault is reported: the
  // empty text lacks all three lines but names "side", and "side: black" alone names "difficulty".
  const struct
  {
    std::string text;
    const char* fault;
  } cases[] = {
    { "side: purple\ndifficulty: easy\nmoves: \n", "line 1: unknown side \"purple\"" },
    { "side: white\ndifficulty: extreme\nmoves: \n", "line 2: unknown difficulty \"extreme\"" },
    { "side: white\ncolour: black\ndifficulty: easy\nmoves: \n",
      "line 2: no \"side\", \"difficulty\" or \"moves\" before a colon" },
    { "side: white\nside: black\ndifficulty: easy\nmoves: \n", "line 2: a second \"side\"" },
    { "side: black\n", "no \"difficulty\" line" },
    { "", "no \"side\" line" },
    { std::string(Noise, sizeof(Noise) - 1), "line 1: no \"side\", \"difficulty\" or \"moves\" before a colon" },
  };
  for(const auto& c : cases)
    EXPECT_EQ(ParseSavedGame(c.text).fault, c.fault) << c.text;
}

// The players' lines make a two-player game; without them it is a game against the engine,
// as every saved game before two players was.
TEST(SavedGameText, TwoPlayersByTheirNames)
{
  // Either name is enough to make a two-player game, and the other then stays empty. Spaces and a
  // carriage return around a name are dropped, those inside it are kept.
  const struct
  {
    const char* what;
    std::string text;
    bool twoPlayers;
    const char* white;
    const char* black;
  } cases[] = {
    { "the three lines alone", "side: white\ndifficulty: easy\nmoves: e2e4\n", false, "", "" },
    { "as stored", "side: white\ndifficulty: easy\nmoves: e2e4\nwhite: White\nblack: Black\n", true, "White",
      "Black" },
    { "names kept in their case and inner spaces", "WHITE :  Alice  Liddell \r\nside: white\ndifficulty: easy\n"
      "moves:\nBlack: bob\r\n", true, "Alice  Liddell", "bob" },
    { "one name alone", "side: white\ndifficulty: easy\nmoves: \nblack: Carol\n", true, "", "Carol" },
  };
  for(const auto& c : cases)
  {
    const eSavedGame game = ParseSavedGame(c.text);
    EXPECT_EQ(game.twoPlayers, c.twoPlayers) << c.what;
    EXPECT_EQ(game.whiteName, c.white) << c.what;
    EXPECT_EQ(game.blackName, c.black) << c.what;
    EXPECT_EQ(game.fault, "") << c.what;
  }
  eSavedGame game;
  game.twoPlayers = true;
  game.whiteName = "Ann";
  game.blackName = "Ben";
  game.moves = "d2d4";
  EXPECT_EQ(SavedGameText(game), "side: white\ndifficulty: easy\nmoves: d2d4\nwhite: Ann\nblack: Ben\n");
  // The names are still set, yet their lines disappear: the flag decides whether they are written.
  game.twoPlayers = false;
  EXPECT_EQ(SavedGameText(game), "side: white\ndifficulty: easy\nmoves: d2d4\n");
}

// Every level's word is written and read back as the same level.
TEST(SavedGameText, EveryLevelReadsBackAsItself)
{
  // The table of names ends with a null pointer, so a level added to it is tested here too.
  for(int difficulty = 0; difficulty_names[difficulty]; ++difficulty)
  {
    eSavedGame game;
    game.difficulty = difficulty;
    const std::string text = SavedGameText(game);
    // Reading back alone would not show which word was written, so the word itself is looked for
    // as well.
    EXPECT_NE(text.find(std::string("difficulty: ") + difficulty_names[difficulty] + "\n"), std::string::npos);
    EXPECT_EQ(ParseSavedGame(text).difficulty, difficulty) << text;
  }
}

TEST(SavedGameText, WhatIsWrittenReadsBackAtAnyLength)
{
  eSavedGame game;
  game.black = true;
  game.difficulty = 1;
  // 3000 moves of four letters with spaces between them make 14999 characters. The same two moves
  // repeated are not a legal game, and the empty fault below shows that parsing does not judge
  // legality.
  for(int i = 0; i < 3000; ++i)
    game.moves += (i ? " " : "") + std::string(i % 2 ? "g8f6" : "g1f3");
  const std::string text = SavedGameText(game);
  const std::string head = "side: black\ndifficulty: normal\nmoves: g1f3 g8f6 ";
  EXPECT_EQ(text.compare(0, head.size(), head), 0);
  const eSavedGame read = ParseSavedGame(text);
  EXPECT_EQ(read.black, game.black);
  EXPECT_EQ(read.difficulty, game.difficulty);
  EXPECT_EQ(read.moves, game.moves);
  EXPECT_EQ(read.fault, "");
}

// 23 plies with Black to move: the player's turn as Black at "hard".
const std::string TwentyThreePlies = "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 e7e5 d4b3 c8e6 f2f3 "
                                     "f8e7 d1d2 e8g8 e1c1 b8d7 g2g4 b7b5 g4g5";

TEST_F(GameTest, CrlfSavedGameIsRestoredExactlyAndStoredClean)
{
  // Mixed case, carriage returns and extra spaces are all in one file; Store then writes the same
  // game in the plain form.
  WriteSavedGame("Side: black\r\ndifficulty:  hard \r\nmoves: " + TwentyThreePlies + " \r\n");
  Start();
  EXPECT_TRUE(game->views.board->flipped);
  EXPECT_EQ(game->game.level, 2);
  EXPECT_EQ(MoveList(), TwentyThreePlies);
  EXPECT_EQ(Plies(), 23);
  EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn); // the engine does not move for the player
  // A copy under this name would mean that the text had been taken for unreadable.
  EXPECT_EQ(std::fopen("varnok-chess.cfg.bad", "rb"), nullptr);
  game->Store();
  EXPECT_EQ(ReadSavedGame(), "side: black\ndifficulty: hard\nmoves: " + TwentyThreePlies + "\n");
}

TEST_F(GameTest, UnreadableSavedGameIsKeptBeforeItIsReplaced)
{
  // Three ways to be unreadable: a move that cannot be played (the second e2e4), an unknown level
  // and an unknown key. The first is well formed as text and fails only when the moves are played.
  const std::string cases[] = {
    "side: black\ndifficulty: hard\nmoves: e2e4 e2e4 e7e5\n",
    "side: white\ndifficulty: fiendish\nmoves: e2e4\n",
    "colour: white\n",
  };
  for(const std::string& text : cases)
  {
    WriteSavedGame(text);
    Start();
    // The copy must exist right after Start, since the next Store replaces the original.
    EXPECT_EQ(ReadSavedGame("varnok-chess.cfg.bad"), text);
    game->Store();
    EXPECT_NE(ReadSavedGame(), text);
    EXPECT_EQ(ReadSavedGame("varnok-chess.cfg.bad"), text);
    // The shell is closed and the copy removed so that the next text starts without either.
    Dispose();
    std::remove("varnok-chess.cfg.bad");
  }
}

} // namespace
