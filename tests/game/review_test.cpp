/*
 * Drives the review of a finished or running game through the shell: a saved game is loaded, put
 * under review and steered with key commands, and the results are read from the board view, the
 * side panel, the status texts and the engine. The analysis advances with the shell's passes, so a
 * test that needs verdicts runs Analyse after StartOn. Leaving the review must bring back the game
 * as it was.
 */
#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "game/engine_text.h"
#include "game/pgn_reader.h"
#include "game/review.h"
#include "tests/game/game_fixture.h"
#include "ui/board.h"
#include "ui/side_panel.h"

namespace
{

// Seven plies: the sixth, g8f6, is Black's blunder and the seventh mates.
const char* const ScholarsMate = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7";
const char* const InitialPlacement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

class Review : public GameTest
{
protected:
  // The saved game has to be written before Start, which restores it, and the review is opened
  // only after WaitForPlayer has succeeded.
  void StartOn(const std::string& moves, const char* side = "white")
  {
    WriteSavedGame(SavedText(side, "easy", moves));
    Start();
    ASSERT_TRUE(WaitForPlayer());
    game->StartReview();
    ASSERT_NE(game->review, nullptr);
  }
  // Passes until the engine has judged the whole game; false if it never finishes.
  bool Analyse()
  {
    // The limit turns an analysis that never completes into a failed test instead of an endless
    // loop.
    for(int pass = 0; pass < 10000 && !game->review->Complete(); ++pass)
      Pass();
    return game->review->Complete();
  }
  // Asks the engine for its own diagram, not the board view, so that a test can tell whether the
  // engine's position followed the review.
  std::string Placement() const
  {
    std::string placement;
    PlacementOfDiagram(AskEngine("d"), placement);
    return placement;
  }
};

TEST_F(Review, StepsThroughTheGameAndReturnsToItAsItWas)
{
  StartOn("e2e4 e7e5 g1f3 b8c6");
  EXPECT_EQ(game->review->ply, 4u);
  EXPECT_EQ(StatusTop(), "review");
  EXPECT_EQ(StatusBottom(), "4/4");
  EXPECT_EQ(Cursor(), "") << "no cursor while reviewing";
  // The highlighted move is the ply less one, as the panel counts moves from 0: ply 3 highlights
  // 2, and the start highlights -1. Stepping back at 0 or forward at 4 stays there.
  const struct
  {
    char key;
    size_t ply;
    const char* lastMove;
    int highlighted;
  } steps[] = {
    { 'l', 3, "g1f3", 2 }, { 'l', 2, "e7e5", 1 }, { 'u', 0, "", -1 }, { 'l', 0, "", -1 },
    { 'r', 1, "e2e4", 0 }, { 'd', 4, "b8c6", 3 }, { 'r', 4, "b8c6", 3 },
  };
  for(const auto& s : steps)
  {
    EXPECT_TRUE(game->Command(s.key));
    EXPECT_EQ(game->review->ply, s.ply) << s.key;
    EXPECT_EQ(StatusBottom(), std::to_string(s.ply) + "/4");
    EXPECT_EQ(game->sidePanel->current, s.highlighted);
    const std::string from = std::string(s.lastMove).substr(0, 2);
    // At the start lastMove is empty, so a1 is looked at instead and must carry no mark.
    EXPECT_EQ(game->boardView->Marked(from.empty() ? "a1" : from.c_str(), xUi::eBoard::MarkLastMove), !from.empty())
      << s.key;
  }
  game->Command('u');
  EXPECT_EQ(Placement(), InitialPlacement) << "the board and the engine show the start";
  EXPECT_EQ(PieceOn("e4"), -1);

  EXPECT_TRUE(game->Command('b'));
  EXPECT_EQ(game->review, nullptr);
  EXPECT_EQ(Cursor(), "e3");
  EXPECT_EQ(StatusBottom(), "your turn");
  EXPECT_EQ(PieceOn("e4"), WhitePawn);
  Press("d2");
  Press("d4");
  EXPECT_EQ(game->moveList, "e2e4 e7e5 g1f3 b8c6 d2d4") << "the game goes on where it was";
}

TEST_F(Review, TheEngineFindsTheBlunderAndItsBetterMove)
{
  StartOn(ScholarsMate, "black"); // the player, Black, was mated
  EXPECT_GT(game->sidePanel->progress, -1) << "analysis under way";
  ASSERT_TRUE(Analyse());
  EXPECT_EQ(game->sidePanel->progress, -1);
  // Verdicts are numbered by ply from 1 but the panel's moves from 0, so Verdict(6) and moves[5]
  // are the same move.
  EXPECT_EQ(game->review->Verdict(6).judgement, JudgedBlunder) << "6... Nf6?? allows mate";
  EXPECT_EQ(game->review->Verdict(7).judgement, JudgedBest) << "7. Qxf7#";
  EXPECT_EQ(game->sidePanel->moves[5], "Nf6??");

  game->Command('l'); // to the blunder
  EXPECT_EQ(game->review->ply, 6u);
  // Position(5) is the position after five plies, before the blunder, so its best move is the one
  // to show in place of ply 6. Four letters mean no promotion, and split evenly into the two
  // squares marked below.
  const std::string better = game->review->analysis.Position(5).Best();
  ASSERT_EQ(better.size(), 4u);
  EXPECT_NE(better, "g8f6");
  EXPECT_TRUE(game->boardView->Marked(better.substr(0, 2).c_str(), xUi::eBoard::MarkHintFrom));
  EXPECT_TRUE(game->boardView->Marked(better.substr(2, 2).c_str(), xUi::eBoard::MarkHintTo));
  EXPECT_EQ(game->sidePanel->text, "eval Black\n-#1") << "Black is mated next";

  game->Command('d');
  EXPECT_EQ(game->sidePanel->text, "checkmate\n1-0") << "no evaluation, the result";
  game->Command('a');
  ASSERT_NE(game->message, nullptr);
  EXPECT_NE(game->message->text.find("Black (you): accuracy"), std::string::npos) << game->message->text;
  EXPECT_NE(game->message->text.find("blunders 1"), std::string::npos) << game->message->text;
}

TEST_F(Review, TheBetterLineIsPlayedOutAMoveAPressAndThenTheGameIsBack)
{
  StartOn(ScholarsMate, "black");
  ASSERT_TRUE(Analyse());
  game->Command('l'); // 6... Nf6??
  const std::vector<std::string> line = game->review->analysis.Position(5).line;
  ASSERT_FALSE(line.empty());
  // The better line starts from the position before the blunder, so only the first five plies come
  // before it.
  std::string played = "e2e4 e7e5 f1c4 b8c6 d1h5";
  for(size_t i = 0; i < line.size(); ++i)
  {
    EXPECT_TRUE(game->Command('g'));
    played += " " + line[i];
    EXPECT_EQ(StatusBottom(), "best " + std::to_string(i + 1) + "/" + std::to_string(line.size()));
    EXPECT_EQ(StatusTop(), "review") << "not the game's own end";
    // The review's placement is read first, because the next command sets the engine's position by
    // hand to get the expected one.
    const std::string shown = Placement();
    AskEngine("position startpos moves " + played);
    EXPECT_EQ(shown, Placement()) << played;
    EXPECT_TRUE(game->boardView->Marked(line[i].substr(2, 2).c_str(), xUi::eBoard::MarkLastMove)) << line[i];
  }
  game->Command('g');
  EXPECT_EQ(StatusBottom(), "6/7") << "after the line's end, the game's move again";
  EXPECT_EQ(game->review->lineShown, 0u);
  EXPECT_TRUE(game->boardView->Marked("f6", xUi::eBoard::MarkLastMove));

  game->Command('r'); // 7. Qxf7#, the engine's own move: no line to show
  game->Command('g');
  EXPECT_EQ(StatusBottom(), "7/7");
}

TEST_F(Review, AnnotatedGameIsRecordedForOtherPgnReaders)
{
  StartOn(ScholarsMate);
  ASSERT_TRUE(Analyse());
  // The file's text before the annotated copy is added; cutting off its length afterwards leaves
  // the new record alone.
  const std::string plain = ReadSavedGame("varnok-chess.pgn");
  game->Command('n');
  const std::string pgn = ReadSavedGame("varnok-chess.pgn").substr(plain.size());
  EXPECT_NE(pgn.find("[Result \"1-0\"]"), std::string::npos) << pgn;
  // A blank line ends the tags. Line feeds become spaces so that a phrase is found even where the
  // movetext was wrapped.
  std::string movetext = pgn.substr(pgn.find("\n\n") + 2);
  for(char& c : movetext)
    c = c == '\n' ? ' ' : c;
  // PGN evaluations are from White's side, so this mate is #1 here while the panel shows -#1 for
  // Black.
  EXPECT_NE(movetext.find("Nf6?? {[%eval #1]}"), std::string::npos) << pgn;
  EXPECT_NE(movetext.find("Qxf7# {checkmate} 1-0"), std::string::npos) << "the mate has no evaluation: " << pgn;
  EXPECT_NE(movetext.find("{Allows mate. "), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("[Annotator \""), std::string::npos) << pgn;
  // A PGN reader skipping comments, glyphs and variations finds the game's moves.
  std::vector<ePgnEntry> games;
  std::string why;
  ASSERT_TRUE(ReadPgn(pgn, games, why)) << why;
  ASSERT_EQ(games.size(), 1u);
  EXPECT_TRUE(games[0].annotated);
  std::vector<std::string> moves = games[0].moves;
  for(std::string& move : moves)
    move = move.substr(0, move.find_first_of("?!"));
  EXPECT_EQ(moves, std::vector<std::string>({ "e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6", "Qxf7#" }));
  EXPECT_EQ(games[0].result, "1-0");
}

TEST_F(Review, AKeyDuringTheAnalysisIsAnsweredAndLeavingStopsIt)
{
  StartOn("e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 d7d6 c2c3 e8g8");
  Pass();
  ASSERT_FALSE(game->review->Complete()) << "sixteen plies take more than one frame";
  EXPECT_TRUE(game->Command('u'));
  EXPECT_EQ(game->review->ply, 0u);
  EXPECT_TRUE(game->Command('f'));
  EXPECT_EQ(game->review, nullptr);
  // One more pass after leaving shows that no analysis carries on and puts its progress back on
  // the panel.
  Pass();
  EXPECT_EQ(game->sidePanel->progress, -1);
  EXPECT_EQ(StatusBottom(), "your turn");
}

} // namespace
