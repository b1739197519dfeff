#include <gtest/gtest.h>

#include <string>

#include "tests/game/game_fixture.h"

namespace
{

// Every button closes a message, and does nothing else: the next press is the player's.
TEST_F(GameTest, AnyKeyClosesAMessageAndIsNotPassedOn)
{
  Start();
  const std::string cursor = Cursor();
  for(const char key : { 'x', 'y', 's', 'u', 'a', 'b', 'f', 'g', 'n' })
  {
    game->Tell("Something to read.");
    EXPECT_TRUE(game->Command(key)) << key;
    EXPECT_EQ(game->message, nullptr) << key;
    EXPECT_EQ(game->menu, nullptr) << key;
    EXPECT_EQ(Cursor(), cursor) << key;
    EXPECT_EQ(Selected(), "") << key;
    EXPECT_EQ(game->moveState, eGame::PlayerTurn) << key;
  }
}

} // namespace
