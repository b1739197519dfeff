/*
 * Checks that a game is named by the positions it went through. The engine plays the moves and
 * gives a FEN after each ply, a key is made from each FEN, and the deepest position found in the
 * table gives the ECO code and name. Further tests cover what counts as the same position, how a
 * damaged table is turned down, and how the side panel follows a running game. The shipped table
 * is read from the res folder under the working directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/protocol/engine_front.h"
#include "game/engine_text.h"
#include "game/opening_names.h"
#include "tests/game/game_fixture.h"
#include "ui/side_panel.h"

namespace
{

// Uses EXPECT because ASSERT cannot return from a function with a result. A file that does not
// open leaves the text empty, which Read refuses, so that shows as a failure too.
eOpeningNames ShippedNames()
{
  std::ostringstream text;
  text << std::ifstream("res/opening_names.tsv", std::ios::binary).rdbuf();
  eOpeningNames names;
  std::string why;
  EXPECT_TRUE(names.Read(text.str(), why)) << why;
  return names;
}

// The FEN after each ply of the moves, as the engine writes them.
std::vector<std::string> FensOfMoves(const std::string& moves)
{
  start_engine();
  std::vector<std::string> fens;
  std::istringstream words(moves);
  std::string played;
  for(std::string move; words >> move;)
  {
    played += (played.empty() ? "" : " ") + move;
    // A position command starts over from the first position, so the whole list so far is sent
    // each time: "e2e4", then "e2e4 e7e5". The reply to "d" then holds the FEN of just that ply.
    engine_reply("position startpos moves " + played);
    std::string fen;
    EXPECT_TRUE(FenOfDiagram(engine_reply("d"), fen)) << played;
    fens.push_back(fen);
  }
  return fens;
}

TEST(OpeningNames, TheDeepestNamedPositionReachedNamesTheGame)
{
  const eOpeningNames names = ShippedNames();
  const struct
  {
    const char* moves;
    const char* eco; // "" for no name
    const char* name;
  } cases[] = {
    { "", "", "" },
    { "e2e4", "B00", "King's Pawn Game" },
    { "e2e4 e7e5 g1f3 b8c6 f1c4", "C50", "Italian Game" },
    // The same position by another move order: named by position, not by line.
    { "e2e4 e7e5 f1c4 b8c6 g1f3", "C50", "Italian Game" },
    { "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6", "B90", "Sicilian Defense: Najdorf Variation" },
    // Out of the named lines the last named position still names the game.
    { "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 a2a4 h7h5 h2h4", "B90",
      "Sicilian Defense: Najdorf Variation" },
  };
  for(const auto& c : cases)
  {
    // No moves give no FENs and so no opening, which the checks below read as an empty code and
    // name.
    const eOpening* opening = OpeningOfPositions(names, FensOfMoves(c.moves));
    EXPECT_EQ(opening ? opening->eco : "", c.eco) << c.moves;
    EXPECT_EQ(opening ? opening->name : "", c.name) << c.moves;
  }
  // Belongs to the shipped table: this number has to follow when the table gets a deeper line.
  EXPECT_EQ(names.Deepest(), 36);
}

TEST(OpeningNames, KeysIgnoreTheMoveCountersOnly)
{
  // Placement, side to move, castling rights and en passant, without the two counters. The last
  // two checks change one castling right and then the side to move, and each must give another
  // key.
  const std::string italian = "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq -";
  EXPECT_EQ(OpeningKey(italian + " 3 3"), OpeningKey(italian + " 0 9"));
  EXPECT_EQ(OpeningKey(italian + " 3 3"), OpeningKey(italian));
  EXPECT_NE(OpeningKey(italian), OpeningKey("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b Kkq -"));
  EXPECT_NE(OpeningKey(italian), OpeningKey("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq -"));
}

TEST(OpeningNames, ADamagedTableIsRefusedWhole)
{
  const struct
  {
    const char* text;
    const char* why;
  } cases[] = {
    { "", "its first line is not \"deepest <plies>\"" },
    { "deepest x\n", "its first line is not \"deepest <plies>\"" },
    { "deepest 3\n00ab\tC50\tItalian Game\n00zz\tC50\tItalian Game\n", "line 3 is not a key, an ECO code and a name" },
    { "deepest 3\n00ab\tC50 Italian Game\n", "line 2 is not a key, an ECO code and a name" },
  };
  for(const auto& c : cases)
  {
    eOpeningNames names;
    std::string why;
    EXPECT_FALSE(names.Read(c.text, why)) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
    EXPECT_EQ(names.Deepest(), 0) << c.text;
  }
  eOpeningNames names;
  std::string why;
  ASSERT_TRUE(names.Read("deepest 2\n00000000000000ab\tC50\tItalian Game\n", why)) << why;
  EXPECT_EQ(names.Deepest(), 2);
}

TEST_F(GameTest, ThePanelNamesTheOpeningWhileItGoesOnAndATakebackUnnamesIt)
{
  WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6"));
  Start();
  Pass();
  ASSERT_NE(game->opening, nullptr);
  EXPECT_EQ(game->opening->name, "Italian Game: Two Knights Defense");
  // The footer has the code and one word a line, and leaves out the variation after the colon.
  EXPECT_EQ(game->sidePanel->footer, "C55\nItalian\nGame");
  ASSERT_TRUE(game->TakeBack());
  Pass();
  // A takeback removes two plies, the engine's reply and the player's move before it, so the turn
  // stays with the player.
  EXPECT_EQ(game->moveList, "e2e4 e7e5 g1f3 b8c6");
  ASSERT_NE(game->opening, nullptr);
  EXPECT_NE(game->opening->eco, "C55");
  std::string fen;
  ASSERT_TRUE(FenOfDiagram(engine_reply("d"), fen));
  // These twelve characters cover Black's back rank, where the king's knight must stand on g8
  // again.
  EXPECT_EQ(fen.compare(0, 12, "r1bqkbnr/ppp"), 0) << "the engine holds the game as it stands: " << fen;
}

} // namespace
