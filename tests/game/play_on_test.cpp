/*
 * Takes a resumed game into review, steps back a few plies and starts a new game from the position
 * on show, then checks that game and what became of the old one. One helper does the key presses;
 * the tests after it look at the live game, the saved game and the record, and feed the recorded
 * text back through the reader. A mate is the case with nothing to play on, and the saved-game
 * text is also round-tripped on its own, without the shell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/engine_text.h"
#include "game/pgn_reader.h"
#include "game/pgn_record.h"
#include "game/pgn_review.h"
#include "game/saved_game_text.h"
#include "tests/game/game_fixture.h"
#include "ui/menu.h"

namespace
{

// The en passant field is a dash although a pawn has just moved two squares. The tests compare
// these strings whole, so writing that field differently would fail them.
const char* const AfterOpenGame = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2";
const char* const AfterKingsPawn = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";

class PlayOn : public GameTest
{
protected:
  // The game in progress reviewed, stepped back `back` plies, and played on from there.
  void PlayOnFrom(const std::string& moves, int back)
  {
    // The four plies the tests pass leave White, the player's side, to move. The engine therefore
    // adds nothing, and `back` counts from the last move given.
    WriteSavedGame(SavedText("white", "easy", moves));
    Start();
    // The ASSERT macros return from the function they stand in without a value, so this helper has
    // to stay void.
    ASSERT_TRUE(WaitForPlayer());
    StartReview(Play());
    ASSERT_TRUE(TopIs("review"));
    for(int i = 0; i < back; ++i)
      game->Command('l');
    game->Command('s');
    // The menu must be up before the next two letters are sent, as they lead from it to the new
    // game.
    ASSERT_NE(Menu(), nullptr);
    game->Command('d');
    game->Command('a');
    ASSERT_TRUE(TopIs("play"));
  }
  std::string Record() const
  {
    // A missing file reads as an empty string, so a search in it fails instead of stopping the
    // test.
    std::ifstream file("varnok-chess.pgn");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
};

TEST_F(PlayOn, ANewGameFromThePositionOnShowWithThePlayerOnTheSideToMove)
{
  const struct
  {
    int back;
    const char* fen;
    // Of the four plies, two back leaves e2e4 e7e5 with White to move, and three back leaves e2e4
    // alone with Black to move. The player takes that side, whichever one the old game had.
    bool black;
  } cases[] = { { 2, AfterOpenGame, false }, { 3, AfterKingsPawn, true } };
  for(const auto& c : cases)
  {
    PlayOnFrom("e2e4 e7e5 g1f3 b8c6", c.back);
    const eChessGame& played = game->game;
    EXPECT_EQ(played.start, std::string("fen ") + c.fen);
    // Plies count from the new start, so the moves that led to the position are not carried over.
    EXPECT_EQ(played.Plies(), 0u);
    EXPECT_EQ(played.playerBlack, c.black);
    EXPECT_EQ(played.level, 0) << "at the level chosen";
    EXPECT_TRUE(played.unrated);
    EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn);
    EXPECT_EQ(PieceOn("e4"), WhitePawn);
    // The game given up for it is in the record, unfinished.
    EXPECT_NE(Record().find("1. e4 e5 2. Nf3 Nc6 {abandoned for a new game} *"), std::string::npos) << Record();
    // Each pass needs its own record: an entry left by the first would satisfy the search in the
    // second.
    Dispose();
    std::remove("varnok-chess.pgn");
  }
}

TEST_F(PlayOn, TheGameIsSavedRecordedAndReadBackFromItsPosition)
{
  PlayOnFrom("e2e4 e7e5 g1f3 b8c6", 3);
  // As Black after 1. e4: 1... c5, and the engine answers.
  Press("c7");
  Press("c5");
  ASSERT_TRUE(WaitForPlayer());
  ASSERT_EQ(Plies(), 2);
  const std::string moves = MoveList();
  // Only the player's own move is fixed. The engine's answer may vary, so the whole list is kept
  // in `moves` and compared with that below.
  EXPECT_EQ(moves.compare(0, 4, "c7c5"), 0);

  // Saved and resumed: the same position, moves and turn.
  ASSERT_EQ(game->Store(), "");
  // The file holds the bare FEN after "start: ", while the game in memory puts "fen " before it.
  EXPECT_NE(ReadSavedGame().find(std::string("start: ") + AfterKingsPawn + "\nmoves: " + moves + "\n"), std::string::npos)
    << ReadSavedGame();
  Dispose();
  Start();
  ASSERT_TRUE(WaitForPlayer());
  EXPECT_EQ(game->game.start, std::string("fen ") + AfterKingsPawn);
  EXPECT_EQ(MoveList(), moves);
  EXPECT_TRUE(game->game.playerBlack);
  EXPECT_EQ(PieceOn("c5"), BlackPawn);

  // Recorded with its position, numbered from it, and read back to the same moves.
  RecordGame(*game);
  const std::string record = Record();
  EXPECT_NE(record.find(std::string("[SetUp \"1\"]\n[FEN \"") + AfterKingsPawn + "\"]\n"), std::string::npos) << record;
  // Black moves first from this position, so the first move is written "1..." and White's answer
  // opens move 2.
  EXPECT_NE(record.find("\n1... c5 2. "), std::string::npos) << record;
  std::vector<ePgnEntry> games;
  std::string error;
  ASSERT_TRUE(ReadPgn(record, games, error)) << error;
  // The first entry is the game given up in PlayOnFrom, which began from the usual position and so
  // has no FEN. The second is the one just recorded.
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].fen, "");
  EXPECT_EQ(games[1].fen, AfterKingsPawn);
  std::string coordinates;
  ASSERT_TRUE(CoordinatesOfGame(games[1], coordinates, error)) << error;
  EXPECT_EQ(coordinates, moves);
  // Its review without a screen starts from the position too.
  const std::string annotated = AnnotatedGame(games[1], coordinates);
  EXPECT_NE(annotated.find(std::string("[FEN \"") + AfterKingsPawn + "\"]"), std::string::npos) << annotated;
  EXPECT_NE(annotated.find("[%eval "), std::string::npos) << annotated;
}

TEST_F(PlayOn, NothingToPlayOnFromAMate)
{
  WriteSavedGame(SavedText("black", "easy", ScholarsMateButOne));
  Start();
  ASSERT_TRUE(WaitForPlayer() || game->game.Finished());
  // The engine mates at once; the review opens at the mate.
  for(int pass = 0; pass < 1000 && !game->game.Finished(); ++pass)
    Pass();
  ASSERT_TRUE(game->game.Finished());
  // The end of the game may leave another screen on top, so step back to the board before opening
  // the review.
  while(!TopIs("play"))
    game->Command('b');
  StartReview(Play());
  ASSERT_TRUE(TopIs("review"));
  game->Command('s');
  ASSERT_NE(Message(), nullptr);
  EXPECT_NE(Message()->text.find("nothing to play on"), std::string::npos);
  // The refusal must leave the game itself alone: its start is still the usual one, not a FEN.
  const std::string start = game->game.start;
  EXPECT_EQ(start, "startpos");
}

TEST(SavedGameText, AGameSetUpFromAPositionKeepsItsStart)
{
  eSavedGame game;
  game.start = AfterKingsPawn;
  game.moves = "c7c5";
  const std::string text = SavedGameText(game);
  // Side and difficulty are not set here, so their defaults are written. The start line goes
  // between them and the moves.
  EXPECT_EQ(text, std::string("side: white\ndifficulty: easy\nstart: ") + AfterKingsPawn + "\nmoves: c7c5\n");
  const eSavedGame read = ParseSavedGame(text);
  EXPECT_EQ(read.start, game.start);
  EXPECT_EQ(read.moves, game.moves);
  EXPECT_EQ(read.fault, "");
  // The start is there only for such a game.
  EXPECT_EQ(ParseSavedGame("side: white\ndifficulty: easy\nmoves: e2e4\n").start, "");
}

} // namespace
