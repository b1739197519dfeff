/*
 * Checks the PGN text written for a finished game. The tags come first, then an empty line, the
 * movetext with the ending as a comment, the result, and an empty line that closes the game.
 * Comments for single moves are put into the movetext beforehand, by a separate function, so the
 * wrapping has to cope with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>
#include <string>

#include "game/pgn_game.h"

namespace
{

// A complete record by value, so each test changes only the fields it is about.
ePgnGame Sample()
{
  ePgnGame game;
  game.date = "2026.12.15";
  game.white = "Player";
  game.black = "Varnok Chess (hard)";
  game.result = "0-1";
  game.movetext = "1. f3 e5 2. g4 Qh4#";
  game.ending = "checkmate";
  return game;
}

TEST(PgnGame, SevenTagRosterThenMovesAndResult)
{
  EXPECT_EQ(PgnGameText(Sample()), "[Event \"Varnok Chess game\"]\n"
                                   "[Site \"?\"]\n"
                                   "[Date \"2026.12.15\"]\n"
                                   "[Round \"-\"]\n"
                                   "[White \"Player\"]\n"
                                   "[Black \"Varnok Chess (hard)\"]\n"
                                   "[Result \"0-1\"]\n"
                                   "\n"
                                   "1. f3 e5 2. g4 Qh4# {checkmate} 0-1\n"
                                   "\n");
}

TEST(PgnGame, CommentsFollowTheirMovesAndNotTheNumbers)
{
  // Comments are dealt out in order to the moves, passing over numbers such as "1..." too. Surplus
  // comments are dropped, and moves beyond the last comment stay bare.
  const struct
  {
    const char* movetext;
    std::vector<std::string> comments;
    const char* with;
  } cases[] = {
    { "1. e4 e5 2. Nf3", { "a", "b", "c" }, "1. e4 {a} e5 {b} 2. Nf3 {c}" },
    { "1. e4 e5 2. Nf3", { "a" }, "1. e4 {a} e5 2. Nf3" },
    { "1... e5 2. Nf3", { "a", "b", "c" }, "1... e5 {a} 2. Nf3 {b}" },
    { "", { "a" }, "" },
  };
  for(const auto& c : cases)
    EXPECT_EQ(MovetextWithComments(c.movetext, c.comments), c.with) << c.movetext;
  // A clock comment stays whole on its line however the movetext wraps.
  ePgnGame game = Sample();
  // The comment has a space inside, where a plain wrap at spaces could break it. Equal counts of
  // opening and closing braces on each line show that it did not.
  std::vector<std::string> clocks(4, "[%clk 0:04:58]");
  game.movetext = MovetextWithComments("1. f3 e5 2. g4 Qh4# 3. f3 e5 4. g4 Qh4#", clocks);
  std::istringstream lines(PgnGameText(game));
  for(std::string line; std::getline(lines, line);)
    EXPECT_EQ(std::count(line.begin(), line.end(), '{'), std::count(line.begin(), line.end(), '}')) << line;
}

TEST(PgnGame, QuotesAreEscapedInTags)
{
  ePgnGame game = Sample();
  // Both the quotes and the backslash need a backslash in front, or a reader would end the tag too
  // early or take the name wrongly.
  game.white = "A \"quoted\" \\ name";
  const std::string text = PgnGameText(game);
  EXPECT_NE(text.find("[White \"A \\\"quoted\\\" \\\\ name\"]\n"), std::string::npos) << text;
}

TEST(PgnGame, LongMovetextIsWrappedBeforeColumn80)
{
  ePgnGame game = Sample();
  game.result = "1/2-1/2";
  game.ending = "draw by fifty moves";
  game.movetext.clear();
  // Sixty moves make 710 characters, enough for nine lines or more.
  for(int move = 1; move <= 60; ++move)
    game.movetext += (move > 1 ? " " : "") + std::to_string(move) + ". Nf3 Nf6";
  const std::string text = PgnGameText(game);
  // The first empty line ends the tags; the moves begin right after it.
  const std::string moves = text.substr(text.find("\n\n") + 2);
  std::istringstream lines(moves);
  std::string line, joined;
  int count = 0;
  while(std::getline(lines, line))
  {
    EXPECT_LE(line.size(), 79u) << line;
    if(!line.empty())
    {
      joined += (joined.empty() ? "" : " ") + line;
      ++count;
    }
  }
  EXPECT_GT(count, 5);
  // Joining the lines with single spaces must give back the text exactly, so a wrap replaces one
  // space and loses nothing.
  EXPECT_EQ(joined, game.movetext + " {draw by fifty moves} 1/2-1/2");
}

TEST(PgnGame, AGameWithoutMovesStillEndsWithItsResult)
{
  ePgnGame game = Sample();
  game.movetext.clear();
  game.ending.clear();
  game.result = "1/2-1/2";
  const std::string text = PgnGameText(game);
  // The ten characters are the line break before the result, the result itself and two line
  // breaks. No stray space or empty comment may come before it.
  EXPECT_EQ(text.substr(text.size() - 10), "\n1/2-1/2\n\n");
}

} // namespace
