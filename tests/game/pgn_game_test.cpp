#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/pgn_game.h"

namespace
{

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

TEST(PgnGame, QuotesAreEscapedInTags)
{
  ePgnGame game = Sample();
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
  for(int move = 1; move <= 60; ++move)
    game.movetext += (move > 1 ? " " : "") + std::to_string(move) + ". Nf3 Nf6";
  const std::string text = PgnGameText(game);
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
  EXPECT_EQ(joined, game.movetext + " {draw by fifty moves} 1/2-1/2");
}

TEST(PgnGame, AGameWithoutMovesStillEndsWithItsResult)
{
  ePgnGame game = Sample();
  game.movetext.clear();
  game.ending.clear();
  game.result = "1/2-1/2";
  const std::string text = PgnGameText(game);
  EXPECT_EQ(text.substr(text.size() - 10), "\n1/2-1/2\n\n");
}

} // namespace
