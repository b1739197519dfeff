/*
 * Ends games from the menu and checks the status, the message and the record written for each,
 * then checks the functions that read scores, node counts and material. Choose opens the menu and
 * picks a line by its key; where a question follows, "d" and "a" give the answer that goes ahead.
 * Loops that read the record remove it after each case, so that no case finds the game of the one
 * before.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/engine_text.h"
#include "tests/game/game_fixture.h"
#include "ui/board.h"
#include "ui/menu.h"

// Games that end by the players' choice: resigned, agreed drawn, or abandoned for a new one.
namespace
{

// Drops the tags before the first [White, the changing date among them. The text must hold a game:
// with no such tag, substr gets npos and throws.
std::string RecordedTail(const std::string& pgn) { return pgn.substr(pgn.find("[White")); }

using GameEnding = GameTest;

TEST_F(GameEnding, ResigningLosesTheGameAndRecordsIt)
{
  const struct
  {
    const char* side;
    const char* white;
    const char* black;
    const char* result;
    const char* comment;
  } cases[] = {
    { "white", "Player", "Varnok Chess (easy)", "0-1", "{White resigns} 0-1" },
    { "black", "Varnok Chess (easy)", "Player", "1-0", "{Black resigns} 1-0" },
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText(c.side, "easy", "e2e4 e7e5"));
    Start();
    // With the player as Black the stored moves leave White, the engine, to move, so the menu
    // waits for its reply. As White the player already has the turn.
    ASSERT_TRUE(WaitForPlayer()) << "the engine replies as White";
    Choose("rs");
    game->Command('d'); // the question: "Resign this game"
    game->Command('a');
    ASSERT_TRUE(game->Finished()) << c.side;
    EXPECT_EQ(StatusTop(), "resigned");
    EXPECT_EQ(StatusBottom(), "you lose");
    const std::string pgn = RecordedTail(ReadSavedGame("varnok-chess.pgn"));
    const std::string tags =
      std::string("[White \"") + c.white + "\"]\n[Black \"" + c.black + "\"]\n[Result \"" + c.result + "\"]\n";
    EXPECT_EQ(pgn.substr(0, tags.size()), tags);
    EXPECT_NE(pgn.find(c.comment), std::string::npos) << pgn;
    EXPECT_EQ(game->Store(), "");
    // The resigned game is stored without its moves, keeping only the side and the level.
    EXPECT_EQ(ReadSavedGame(), SavedText(c.side, "easy", ""))
      << "the next start begins a new game";
    Dispose();
    std::remove("varnok-chess.pgn");
  }
}

// Being behind is not enough: the second and third games have the same material, the engine a
// queen down, yet the draw is refused after 3 full moves and accepted after 20.
TEST_F(GameEnding, TheEngineTakesADrawOnlyWhenItStandsNoBetter)
{
  const struct
  {
    const char* moves; // White, the player, to move
    bool accepted;
  } cases[] = {
    // 3. Qxe5+?? Nxe5: the engine is a queen up.
    { "e2e4 e7e5 d1h5 b8c6 h5e5 f8e7 e5e7 g8e7", false },
    // 2... Qh4?? 3. Nxh4: the engine has given its queen away, but it is too early.
    { "e2e4 e7e5 g1f3 d8h4 f3h4 b8c6", false },
    // The same, and pawn moves and quiet ones to move 20.
    { "e2e4 e7e5 g1f3 d8h4 f3h4 b8c6 a2a3 a7a6 b2b3 b7b6 c2c3 d7d6 d2d3 f7f6 g2g3 g7g6 h2h3 h7h6 f2f3 h6h5 "
      "a3a4 c8b7 b3b4 a8a7 c3c4 g8e7 f3f4 e8d7 g3g4 f8h6 g4g5 e7c8 a4a5 a7a8 b4b5 a8b8 c4c5 h8h7 d3d4 d7e7",
      true },
  };
  for(const auto& c : cases)
  {
    WriteSavedGame(SavedText("white", "easy", c.moves));
    Start();
    Choose("dr");
    EXPECT_EQ(game->Finished(), c.accepted) << c.moves;
    if(c.accepted)
    {
      EXPECT_EQ(StatusTop(), "draw");
      EXPECT_EQ(StatusBottom(), "agreed");
      EXPECT_NE(ReadSavedGame("varnok-chess.pgn").find("{draw agreed} 1/2-1/2"), std::string::npos);
    }
    else
    {
      ASSERT_NE(game->message, nullptr) << "the refusal is said";
      EXPECT_NE(game->message->text.find("declines the draw"), std::string::npos) << game->message->text;
      EXPECT_EQ(ReadSavedGame("varnok-chess.pgn"), "");
    }
    Dispose();
    std::remove("varnok-chess.pgn");
  }
}

TEST_F(GameEnding, AGameDiscardedForANewOneIsRecordedUnfinished)
{
  WriteSavedGame(SavedText("white", "easy", "e2e4 e7e5"));
  Start();
  Choose("nw");
  game->Command('d'); // "Discard this game"
  game->Command('a');
  EXPECT_EQ(game->moveList, "");
  const std::string pgn = ReadSavedGame("varnok-chess.pgn");
  EXPECT_NE(pgn.find("[Result \"*\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("1. e4 e5 {abandoned for a new game} *"), std::string::npos) << pgn;

  // The new game has no moves, so no question comes up and the record must stay exactly as it was.
  Choose("nb"); // nothing played in the new game: nothing to record
  EXPECT_EQ(ReadSavedGame("varnok-chess.pgn"), pgn);
}

// The last score in the reply wins, so -15 replaces 32. A mate is counted in plies from MateScore:
// mate in 2 takes three plies (move, reply, move), giving MateScore - 3, and being mated in 1
// takes two, giving -MateScore + 2.
TEST_F(GameEnding, ScoresAndMaterialAreReadFromTheEngine)
{
  const struct
  {
    const char* reply;
    bool found;
    int centipawns;
  } scores[] = {
    { "info depth 7 score cp 32 nodes 10 pv e2e4\ninfo depth 8 score cp -15 pv d2d4\nbestmove d2d4\n", true, -15 },
    { "info depth 5 score mate 2 pv a1a8\nbestmove a1a8\n", true, MateScore - 3 },
    { "info depth 5 score mate -1 pv a1a8\nbestmove a1a8\n", true, -MateScore + 2 },
    { "bestmove e2e4\n", false, 0 },
  };
  for(const auto& c : scores)
  {
    int centipawns = 0;
    EXPECT_EQ(ScoreOfReply(c.reply, centipawns), c.found) << c.reply;
    EXPECT_EQ(centipawns, c.centipawns) << c.reply;
  }
  EXPECT_EQ(NodesOfReply("info depth 3 nodes 120 pv e2e4\ninfo nodes 5048 nps 107404 time 47\nbestmove e2e4\n"), 5048);
  EXPECT_EQ(NodesOfReply("bestmove e2e4\n"), 0);
  EXPECT_EQ(MaterialBalance("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"), 0);
  // The balance is White's material less Black's. Black lacks the queen (9) and White a knight
  // (3), so White is 6 ahead.
  EXPECT_EQ(MaterialBalance("rnb1kbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKB1R"), 9 - 3);
  EXPECT_EQ(MaterialBalance("4k3/8/8/8/8/8/8/4K3"), 0);
}

} // namespace
