#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/protocol/engine_front.h"
#include "game/annotated_pgn.h"
#include "game/engine_text.h"
#include "game/pgn_game.h"
#include "game/review.h"
#include "tests/game/game_fixture.h"

namespace
{

// Legal's mate: after 5...Bxd1 White mates in 2, 6. Bxf7+ Ke7 7. Nd5#.
const char* const LegalsMate = "e2e4 e7e5 g1f3 d7d6 f1c4 c8g4 b1c3 g7g6 f3e5 g4d1 c4f7 e8e7 c3d5";

class ReviewAnalysis : public GameTest
{
protected:
  void SetUp() override
  {
    GameTest::SetUp();
    start_engine();
  }
  static eReview Reviewed(const std::string& moves)
  {
    eReview review(WordsOfReply(moves), WordsOfReply(AskEngine("san startpos " + moves)));
    review.analysis.Finish();
    return review;
  }
  static std::string Annotated(const eReview& review)
  {
    ePgnGame record;
    record.result = "1-0";
    return AnnotatedPgn(review, record);
  }
};

TEST_F(ReviewAnalysis, TheSameMovesGetTheSameAnalysisWhateverTheEngineDidBefore)
{
  const eReview first = Reviewed(LegalsMate);
  // Other searches fill the engine's table and move its position.
  AskEngine("position startpos moves d2d4 d7d5 c2c4");
  AskEngine("go nodes 30000");
  const eReview second = Reviewed(LegalsMate);
  for(size_t k = 0; k < first.analysis.Positions(); ++k)
  {
    EXPECT_EQ(first.analysis.Position(k).score, second.analysis.Position(k).score) << k;
    EXPECT_EQ(first.analysis.Position(k).line, second.analysis.Position(k).line) << k;
  }
  EXPECT_EQ(Annotated(first), Annotated(second));
}

TEST_F(ReviewAnalysis, MatesCountTheMatingSidesMovesAndTheMateItselfHasNoEvaluation)
{
  const eReview review = Reviewed(LegalsMate);
  // Each mate counts the mating side's moves; PGN gives White's side, the panel the mover's.
  const struct
  {
    size_t ply;
    const char* whiteView;
  } cases[] = { { 10, "#2" }, { 11, "#1" }, { 12, "#1" } };
  for(const auto& c : cases)
    EXPECT_EQ(PgnEvaluation(review.WhiteScore(c.ply)), c.whiteView) << c.ply;
  EXPECT_EQ(review.Verdict(10).cause, CauseMateCreated) << "5...Bxd1 lets the mate in";
  EXPECT_EQ(review.analysis.Position(13).ending, "checkmate");
  std::string pgn = Annotated(review);
  for(char& c : pgn)
    c = c == '\n' ? ' ' : c;
  EXPECT_NE(pgn.find("7. Nd5# {checkmate} 1-0"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("Bxd1?? {[%eval #2]}"), std::string::npos) << pgn;
}

TEST_F(ReviewAnalysis, BookMovesAreNeverLabelled)
{
  // 1...c5 and the Najdorf's first moves are in the game's book, whatever the engine prefers.
  const eReview review = Reviewed("e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6");
  for(size_t k = 1; k <= 4; ++k)
  {
    EXPECT_EQ(review.Verdict(k).judgement, JudgedBook) << k;
    EXPECT_EQ(review.Explanation(k), "Book.") << k;
  }
}

TEST_F(ReviewAnalysis, TheOnlyMoveAndTheMissedWinOnGamesThatHaveThem)
{
  // 2...Qh4?? hangs the queen; 3. d3 lets it go.
  const eReview hung = Reviewed("e2e4 e7e5 g1f3 d8h4 d2d3");
  EXPECT_EQ(hung.Verdict(4).cause, CauseChances);
  EXPECT_EQ(hung.Verdict(5).cause, CauseMissedWin);
  EXPECT_EQ(hung.Explanation(5).compare(0, 30, "Missed win. Nxh4 was best. The"), 0) << hung.Explanation(5);
  // The opera game to 12...Rd8: the engine's defence of the pinned knight, and every other move
  // costs Black over 10 points of Win%.
  const eReview opera = Reviewed("e2e4 e7e5 g1f3 d7d6 d2d4 c8g4 d4e5 g4f3 d1f3 d6e5 f1c4 g8f6 f3b3 d8e7 b1c3 c7c6 "
                                 "c1g5 b7b5 c3b5 c6b5 c4b5 b8d7 e1c1 a8d8");
  EXPECT_EQ(opera.Verdict(24).judgement, JudgedOnlyMove);
  EXPECT_EQ(opera.Explanation(24), "Only move.");
  // 2. Ba6?? gives the bishop away, and the line of the answer names it.
  const eReview bishop = Reviewed("e2e4 e7e5 f1a6");
  EXPECT_NE(bishop.Explanation(3).find("Loses the bishop: 2..."), std::string::npos) << bishop.Explanation(3);
  EXPECT_STREQ(Glyph(opera.Verdict(24).judgement), "!");
}

} // namespace
