#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "game/engine_text.h"
#include "game/player_rating_file.h"
#include "tests/game/game_fixture.h"
#include "tests/protocol/answer_of_copy.h"
#include "ui/side_panel.h"

namespace
{

const char* const FoolsMate = "f2f3 e7e5 g2g4 d8h4";
// Out of the book, so that a hint searches; Black has the move.
const char* const OutOfBook = "a2a3 h7h6 h2h4 a7a6 b2b4 g7g5 c2c3";

std::string TwoPlayerText(const std::string& moves, const std::string& white = "White",
                          const std::string& black = "Black")
{
  return SavedText("white", "easy", moves) + "white: " + white + "\nblack: " + black + "\n";
}

class TwoPlayers : public GameTest
{
protected:
  void StartTwoPlayerGame()
  {
    Start();
    Choose("n2");
    ASSERT_TRUE(TopIs("play")) << game->Top().Name();
    ASSERT_TRUE(game->game.twoPlayers);
  }

  // The move by the cursor and A, as the player at the keys makes it.
  void Move(const std::string& move)
  {
    Press(move.substr(0, 2).c_str());
    Press(move.substr(2, 2).c_str());
  }

  // Passes enough for the engine to have begun its move if it were to; it never is.
  void ExpectNoEngineMove()
  {
    const std::string moves = MoveList();
    for(int i = 0; i < 20; ++i)
    {
      Pass();
      ASSERT_EQ(Turn(), eEngineTurn::PlayerTurn);
    }
    EXPECT_EQ(MoveList(), moves);
  }

  bool Flipped() const { return game->views.board->flipped; }
  std::string Recorded()
  {
    const std::string pgn = ReadSavedGame("varnok-chess.pgn");
    const size_t last = pgn.rfind("[Event");
    return last == std::string::npos ? "" : pgn.substr(last);
  }
  bool RatingKept() const
  {
    struct stat info;
    return stat(PlayerRatingName, &info) == 0;
  }
};

// Both sides move by the keys; the board turns to the side to move after each move, or stays
// when the settings say so, and the engine never moves.
TEST_F(TwoPlayers, BothSidesMoveAndTheBoardFacesTheSideToMove)
{
  for(const bool turning : { true, false })
  {
    SCOPED_TRACE(turning ? "turning" : "staying");
    StartTwoPlayerGame();
    game->settings.turnForTwoPlayers = turning;
    EXPECT_FALSE(Flipped());
    EXPECT_EQ(StatusBottom(), "white turn");
    Pass();
    EXPECT_EQ(game->views.sidePanel->text, "2 players\neasy");

    Move("e2e4");
    EXPECT_EQ(MoveList(), "e2e4");
    EXPECT_EQ(Flipped(), turning);
    EXPECT_EQ(StatusBottom(), "black turn");
    ExpectNoEngineMove();

    Press("d2"); // White's piece is not Black's to move
    EXPECT_EQ(Selected(), "");
    Move("e7e5");
    EXPECT_EQ(MoveList(), "e2e4 e7e5");
    EXPECT_FALSE(Flipped());
    EXPECT_EQ(StatusBottom(), "white turn");
    ExpectNoEngineMove();

    game->Command('x'); // turned by hand: turning faces the side to move again, staying keeps it
    Move("g1f3");
    EXPECT_TRUE(Flipped());
    Move("b8c6");
    EXPECT_EQ(Flipped(), !turning);
    Dispose();
  }
}

// The mouse moves both sides, its clicks read on the board as it is turned.
TEST_F(TwoPlayers, ClicksMoveBothSidesOnTheTurnedBoard)
{
  StartTwoPlayerGame();
  game->Click(CellPixel("e2"));
  game->Click(CellPixel("e4"));
  ASSERT_TRUE(Flipped());
  game->Click(CellPixel("c7", true));
  game->Click(CellPixel("c5", true));
  EXPECT_EQ(MoveList(), "e2e4 c7c5");
  EXPECT_FALSE(Flipped());
  ExpectNoEngineMove();
}

// A takeback is one ply, the board facing the side then to move; at the start nothing is taken.
TEST_F(TwoPlayers, TakeBackIsOnePly)
{
  StartTwoPlayerGame();
  for(const char* move : { "e2e4", "e7e5", "g1f3" })
    Move(move);
  ASSERT_TRUE(Flipped());
  const struct
  {
    const char* moves;
    bool flipped;
    const char* status;
  } steps[] = { { "e2e4 e7e5", false, "white turn" }, { "e2e4", true, "black turn" }, { "", false, "white turn" },
                { "", false, "white turn" } };
  for(const auto& step : steps)
  {
    game->Command('g');
    EXPECT_EQ(MoveList(), step.moves);
    EXPECT_EQ(Flipped(), step.flipped) << step.moves;
    EXPECT_EQ(StatusBottom(), step.status) << step.moves;
    EXPECT_EQ(PieceOn("f3"), -1);
  }
  EXPECT_EQ(Cursor().size(), 2u) << "the cursor stays for the next move";
  Move("d2d4");
  EXPECT_EQ(MoveList(), "d2d4");
}

// The hint is the level's choice for the side to move, searched between frames, and not played.
TEST_F(TwoPlayers, HintForTheSideToMoveBetweenFrames)
{
  WriteSavedGame(SavedText("white", "normal", OutOfBook) + "white: White\nblack: Black\n");
  Start();
  ASSERT_TRUE(game->game.twoPlayers);
  ASSERT_EQ(Turn(), eEngineTurn::PlayerTurn);
  const std::string expected = AnswerOfCopy([this] {
    std::string move, reply;
    EngineChoice(game->game.level, Plies(), move, reply);
    return move;
  });
  ASSERT_EQ(expected.size(), 4u);
  game->Command('n');
  Pass(); // paints "thinking"
  Pass(); // begins the search
  EXPECT_EQ(Turn(), eEngineTurn::PlayerHint) << "the search runs behind the frames";
  EXPECT_EQ(StatusBottom(), "thinking");
  ASSERT_TRUE(WaitForPlayer());
  EXPECT_TRUE(game->views.board->Marked(expected.substr(0, 2).c_str(), xUi::eBoard::MarkHintFrom));
  EXPECT_TRUE(game->views.board->Marked(expected.substr(2, 2).c_str(), xUi::eBoard::MarkHintTo));
  EXPECT_EQ(MoveList(), OutOfBook);
  EXPECT_EQ(StatusBottom(), "black turn");
  Move(expected);
  EXPECT_EQ(MoveList(), std::string(OutOfBook) + " " + expected);
  ExpectNoEngineMove();
}

// Mate ends the game as against the engine, recorded under the players' names, rating untouched.
TEST_F(TwoPlayers, MateIsRecordedAndRatesNobody)
{
  StartTwoPlayerGame();
  const std::string moves = FoolsMate;
  for(size_t at = 0; at < moves.size(); at += 5)
    Move(moves.substr(at, 4));
  ASSERT_TRUE(game->game.Finished());
  EXPECT_EQ(StatusTop(), "checkmate");
  EXPECT_EQ(StatusBottom(), "black wins");
  EXPECT_EQ(Cursor(), "");
  const std::string record = Recorded();
  EXPECT_NE(record.find("[White \"White\"]\n[Black \"Black\"]\n[Result \"0-1\"]\n"), std::string::npos) << record;
  EXPECT_NE(record.find("1. f3 e5 2. g4 Qh4# {checkmate} 0-1"), std::string::npos) << record;
  EXPECT_FALSE(RatingKept());
  game->Command('a'); // the menu, a new two-player game proposed
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(Menu()->items[size_t(Menu()->choice)].key, "n2");
  game->Command('a');
  EXPECT_TRUE(game->game.twoPlayers);
  EXPECT_EQ(MoveList(), "");
}

// Stalemate and a draw by rule end a two-player game as they end one against the engine.
TEST_F(TwoPlayers, DrawsEndTheGameAsAgainstTheEngine)
{
  const struct
  {
    std::string moves, last;
    const char* top;
    const char* ending;
  } cases[] = {
    { LoydsStalemateButOne, "c8e6", "stalemate", "{stalemate} 1/2-1/2" },
    { "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1", "f6g8", "draw", "{draw by repetition} 1/2-1/2" },
  };
  for(const auto& c : cases)
  {
    SCOPED_TRACE(c.top);
    WriteSavedGame(TwoPlayerText(c.moves));
    Start();
    ASSERT_FALSE(game->game.Finished());
    Move(c.last);
    ASSERT_TRUE(game->game.Finished());
    EXPECT_EQ(StatusTop(), c.top);
    const std::string record = Recorded();
    EXPECT_NE(record.find("[Result \"1/2-1/2\"]"), std::string::npos) << record;
    EXPECT_NE(record.find(c.ending), std::string::npos) << record;
    EXPECT_FALSE(RatingKept());
    Dispose();
  }
}

// Stored with the two players' lines after the three of every game, resumed with the side to
// move facing the board and no engine move, the names kept for the record.
TEST_F(TwoPlayers, SavedResumedAndRecordedUnderTheirNames)
{
  StartTwoPlayerGame();
  Move("e2e4");
  Move("e7e5");
  EXPECT_EQ(game->Store(), "");
  EXPECT_EQ(ReadSavedGame(), TwoPlayerText("e2e4 e7e5"));
  Dispose();

  WriteSavedGame(TwoPlayerText("e2e4 e7e5 g1f3", " Alice Liddell ", "Bob"));
  Start();
  EXPECT_TRUE(game->game.twoPlayers);
  EXPECT_EQ(game->game.whiteName, "Alice Liddell");
  EXPECT_TRUE(Flipped()) << "Black to move";
  ExpectNoEngineMove();
  Choose("rs");
  game->Command('d'); // the question: "Resign this game"
  game->Command('a');
  ASSERT_TRUE(game->game.Finished());
  EXPECT_EQ(StatusBottom(), "white wins");
  const std::string record = Recorded();
  EXPECT_NE(record.find("[White \"Alice Liddell\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n"), std::string::npos)
    << record;
  EXPECT_NE(record.find("Black resigns"), std::string::npos) << ReadSavedGame("varnok-chess.pgn");
  EXPECT_FALSE(RatingKept());
  EXPECT_EQ(game->Store(), "");
  EXPECT_EQ(ReadSavedGame(), TwoPlayerText("", "Alice Liddell", "Bob")) << "a new game of the same players";
}

// A draw between two players is agreed by the other one's answer to the menu's question.
TEST_F(TwoPlayers, DrawAgreedAtAnyMove)
{
  StartTwoPlayerGame();
  Move("e2e4");
  Choose("dr");
  ASSERT_NE(Menu(), nullptr) << "the other player is asked";
  game->Command('a'); // "Keep playing"
  EXPECT_FALSE(game->game.Finished());
  Choose("dr");
  game->Command('d');
  game->Command('a');
  ASSERT_TRUE(game->game.Finished());
  EXPECT_EQ(game->game.PgnResult(), "1/2-1/2");
  EXPECT_NE(Recorded().find("[Result \"1/2-1/2\"]"), std::string::npos);
  EXPECT_FALSE(RatingKept());
}

// A saved game of the format before two players loads as it always did: against the engine,
// the engine moving when it has the move, and stored back in the same three lines.
TEST_F(TwoPlayers, OldSavedGameLoadsAsBefore)
{
  const std::string old = "side: black\ndifficulty: normal\nmoves: e2e4 c7c5 g1f3\n";
  WriteSavedGame(old);
  Start();
  EXPECT_FALSE(game->game.twoPlayers);
  EXPECT_TRUE(game->game.playerBlack);
  EXPECT_TRUE(Flipped());
  EXPECT_EQ(Turn(), eEngineTurn::PlayerTurn) << "Black, the player, has the move";
  EXPECT_EQ(StatusBottom(), "your turn");
  EXPECT_EQ(game->Store(), "");
  EXPECT_EQ(ReadSavedGame(), old);
  Dispose();

  WriteSavedGame("side: white\ndifficulty: normal\nmoves: e2e4 c7c5 g1f3\n");
  Start();
  EXPECT_FALSE(game->game.twoPlayers);
  EXPECT_EQ(Turn(), eEngineTurn::EngineThinking) << "the engine, Black, moves";
}

} // namespace
