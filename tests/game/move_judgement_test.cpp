/*
 * Checks how a move is judged, from scores to the words and numbers a player reads. A score
 * becomes a win percentage, two percentages become a move's accuracy, and the percentages of a
 * whole game become an accuracy for each side. JudgeMove takes the facts about one move and gives
 * a label with its cause, where mates, book moves and the only good move go by rules apart from
 * the drop in chances. The tables hold one case a row, and the last test covers how evaluations
 * are written on screen and in PGN.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/engine_text.h"
#include "game/move_judgement.h"
#include "game/review_scale.h"

namespace
{

// Scores before (the engine's best) and after the move, from the mover's side; Win%, the
// label and the accuracy worked out by hand from lichess's published formulas.
TEST(ReviewScale, EvaluationPairsGetTheLabelAndAccuracyOfTheFormulas)
{
  // The drops noted beside the rows are on a scale from -1 to 1, twice the loss in Win%: 50.0 to
  // 40.90 loses 9.1 points, which is 0.182. The rows put 0.147 and 0.182 at inaccuracy, 0.224 at
  // mistake and 0.320 at blunder.
  const struct
  {
    int before, after;
    double winBefore, winAfter, accuracy;
    eJudgement judgement;
  } cases[] = {
    { 30, 30, 52.76, 52.76, 100, JudgedGood },
    { 30, 10, 52.76, 50.92, 93.06, JudgedGood },
    { 50, -30, 54.59, 47.24, 72.75, JudgedInaccuracy }, // winning chances down 0.147
    { 0, -100, 50.0, 40.90, 67.24, JudgedInaccuracy },  // 0.182
    { -300, -500, 24.89, 13.69, 61.20, JudgedMistake }, // 0.224: lost either way, still a mistake
    { 300, 100, 75.11, 59.10, 49.21, JudgedBlunder },   // 0.320
    { 200, -200, 67.62, 32.38, 20.07, JudgedBlunder },
    { 700, 500, 92.94, 86.31, 75.12, JudgedInaccuracy },
    { 1500, 300, 97.54, 75.11, 36.68, JudgedBlunder },  // the curve stops at 1000
    { 0, -1200, 50.0, 2.46, 10.85, JudgedBlunder },
    { -100, 0, 40.90, 50.0, 100, JudgedGood },          // a move never gains on the best
  };
  for(const auto& c : cases)
  {
    const double before = WinPercent(c.before), after = WinPercent(c.after);
    EXPECT_NEAR(before, c.winBefore, 0.01) << c.before;
    EXPECT_NEAR(after, c.winAfter, 0.01) << c.after;
    EXPECT_NEAR(MoveAccuracy(before, after), c.accuracy, 0.1) << c.before << " " << c.after;
    // Only the two scores are set, so the label comes from the drop alone.
    eMoveFacts facts;
    facts.bestBefore = c.before;
    facts.after = c.after;
    EXPECT_EQ(JudgeMove(facts).judgement, c.judgement) << c.before << " " << c.after;
  }
}

TEST(ReviewScale, GameAccuracyWeighsTheMovesWhereTheGameSwung)
{
  // White's view throughout, beginning with the position before the first move: eleven scores make
  // ten plies, five a side. White's big losses are 10 to -150 and -100 to -400; Black gives back
  // little, as in -150 to -100.
  const std::vector<int> whiteScores = { 20, 30, 10, -150, -100, -400, -380, -390, -900, -1000, -1000 };
  std::vector<double> win;
  for(int score : whiteScores)
    win.push_back(WinPercent(score));
  const eGameAccuracy accuracy = GameAccuracy(win);
  EXPECT_NEAR(accuracy.white, 56.45, 0.1);
  EXPECT_NEAR(accuracy.black, 96.04, 0.1);
  // The 50 is a win percentage, not a score. A single position holds no move, and without moves
  // both sides get 100.
  const eGameAccuracy none = GameAccuracy({ 50 });
  EXPECT_EQ(none.white, 100);
  EXPECT_EQ(none.black, 100);
}

TEST(MoveJudgement, MatesBookOnlyMoveAndMissedWinAreJudgedApart)
{
  // The distance from MateScore is the number of plies to the mate, and the sign tells whose mate
  // it is.
  const int MateIn1 = MateScore - 1, MatedIn1 = -(MateScore - 1);
  const struct
  {
    // The same mate weighs less the worse the mover already stood: allowing it from 0 is a
    // blunder, from -800 a mistake, from -1200 an inaccuracy. Losing a mate is likewise milder
    // when 1200 remains than when 300 does.
    int before, after;
    // Book and best move override the drop: 0 to -400 is still "Book", and 30 to -30 still "Best
    // move". A win the opponent gave is missed only if it is gone, so 1000 to 450 stays a plain
    // mistake.
    bool playedBest, book, opponentGaveWin;
    int second; // 0: no second line
    eJudgement judgement;
    eCause cause;
    const char* name;
  } cases[] = {
    { 0, MatedIn1, false, false, false, 0, JudgedBlunder, CauseMateCreated, "Allows mate" },
    { -800, MatedIn1, false, false, false, 0, JudgedMistake, CauseMateCreated, "Allows mate" },
    { -1200, MatedIn1, false, false, false, 0, JudgedInaccuracy, CauseMateCreated, "Allows mate" },
    { MateIn1, 300, false, false, false, 0, JudgedBlunder, CauseMateLost, "Lost the forced mate" },
    { MateIn1, 1200, false, false, false, 0, JudgedInaccuracy, CauseMateLost, "Lost the forced mate" },
    { MateIn1, MateScore - 3, false, false, false, 0, JudgedGood, CauseNone, "Good move" }, // a longer mate
    { MatedIn1, MatedIn1, false, false, false, 0, JudgedGood, CauseNone, "Good move" },
    { 0, -400, false, true, false, 0, JudgedBook, CauseNone, "Book" },
    { 30, -30, true, false, false, 0, JudgedBest, CauseNone, "Best move" },
    { 30, 30, true, false, false, -200, JudgedOnlyMove, CauseNone, "Only move" },
    { 30, 30, true, false, false, -20, JudgedBest, CauseNone, "Best move" },
    { 500, 0, false, false, true, 0, JudgedBlunder, CauseMissedWin, "Missed win" },
    { 500, 0, false, false, false, 0, JudgedBlunder, CauseChances, "Blunder" },
    { 1000, 450, false, false, true, 0, JudgedMistake, CauseChances, "Mistake" }, // still winning
  };
  for(const auto& c : cases)
  {
    eMoveFacts facts;
    facts.bestBefore = c.before;
    facts.after = c.after;
    facts.playedBest = c.playedBest;
    facts.book = c.book;
    facts.opponentGaveWin = c.opponentGaveWin;
    // An only move needs a second line far behind: with the best at 30, a second at -200 makes it
    // one, a second at -20 does not.
    facts.hasSecond = c.second != 0;
    facts.secondBefore = c.second;
    const eVerdict verdict = JudgeMove(facts);
    EXPECT_EQ(verdict.judgement, c.judgement) << c.before << " " << c.after;
    EXPECT_EQ(verdict.cause, c.cause) << c.before << " " << c.after;
    EXPECT_EQ(VerdictName(verdict), c.name) << c.before << " " << c.after;
  }
  EXPECT_STREQ(Glyph(JudgedOnlyMove), "!");
  EXPECT_STREQ(Glyph(JudgedBook), "");
  EXPECT_STREQ(Glyph(JudgedBlunder), "??");
}

TEST(MoveJudgement, EvaluationsForPeopleCountTheMatingSidesMoves)
{
  // Plies to mate turn into moves of the mating side, rounded up: 5 plies are 3 moves, 4 plies are
  // 2. The screen puts the minus before the mate sign and a plus on scores from zero up; PGN puts
  // the minus after the sign and writes no plus.
  const struct
  {
    int centipawns;
    const char* shown;
    const char* pgn;
  } cases[] = {
    { 35, "+0.35", "0.35" },          { -120, "-1.20", "-1.20" },       { 0, "+0.00", "0.00" },
    { MateScore - 5, "#3", "#3" },    { -(MateScore - 4), "-#2", "#-2" }, // the mated side to move
    { -(MateScore - 5), "-#3", "#-3" }, // read from the side that just moved
    { MateScore - 1, "#1", "#1" },    { -(MateScore - 1), "-#1", "#-1" },
  };
  for(const auto& c : cases)
  {
    EXPECT_EQ(EvaluationText(c.centipawns), c.shown);
    EXPECT_EQ(PgnEvaluation(c.centipawns), c.pgn);
  }
}

} // namespace
