#include <gtest/gtest.h>

#include "game/engine_text.h"
#include "game/move_judgement.h"

namespace
{

TEST(MoveJudgement, CentipawnsBecomeExpectedScoreOnTheRatingCurve)
{
  EXPECT_DOUBLE_EQ(ExpectedScore(0), 0.5);
  EXPECT_NEAR(ExpectedScore(400), 10.0 / 11.0, 1e-12);
  EXPECT_NEAR(ExpectedScore(-400), 1.0 / 11.0, 1e-12);
  EXPECT_NEAR(ExpectedScore(MateScore - 1), 1.0, 1e-12);
  EXPECT_EQ(ScoreLost(-100, 0), 0.0) << "a move never gains on the engine's best";
}

// Scores before and after from the mover's side, as the engine gives them.
TEST(MoveJudgement, MovesAreJudgedByTheExpectedScoreTheyLose)
{
  const struct
  {
    int before, after;
    bool playedBest;
    eJudgement judgement;
    const char* glyph;
  } cases[] = {
    { 30, 30, true, JudgedBest, "" },
    { 30, 10, false, JudgedGood, "" },            // 0.029 lost
    { 30, -30, false, JudgedInaccuracy, "?!" },   // 0.086
    { 0, -100, false, JudgedMistake, "?" },       // 0.140
    { 0, -200, false, JudgedBlunder, "??" },      // 0.260
    { 700, 500, false, JudgedGood, "" },          // won either way: little lost
    { MateScore - 1, 350, false, JudgedMistake, "?" }, // a mate in one missed, still winning
    { 0, -(MateScore - 2), false, JudgedBlunder, "??" },
    { 30, -30, true, JudgedInaccuracy, "?!" },    // the engine's move, judged by a deeper look
  };
  for(const auto& c : cases)
  {
    const eJudgement judged = Judge(ScoreLost(c.before, c.after), c.playedBest);
    EXPECT_EQ(judged, c.judgement) << c.before << " " << c.after;
    EXPECT_STREQ(Label(judged).glyph, c.glyph) << c.before << " " << c.after;
  }
}

// Each label's threshold belongs to it; just below, the label under it.
TEST(MoveJudgement, ThresholdsAreTheLabelsOwn)
{
  const double below = 1e-9;
  for(int j = JudgedInaccuracy; j < JudgementCount; ++j)
  {
    const eJudgementLabel& label = Label(eJudgement(j));
    EXPECT_EQ(Judge(label.fromLoss, false), label.judgement) << label.counted;
    EXPECT_EQ(Judge(label.fromLoss - below, false), eJudgement(j - 1)) << label.counted;
  }
  EXPECT_EQ(Judge(0, true), JudgedBest);
  EXPECT_EQ(Judge(0, false), JudgedGood);
}

TEST(MoveJudgement, AccuracyAndEvaluationsForPeople)
{
  EXPECT_DOUBLE_EQ(MoveAccuracy(0), 100);
  EXPECT_DOUBLE_EQ(MoveAccuracy(0.125), 50);
  EXPECT_DOUBLE_EQ(MoveAccuracy(0.4), 0);
  const struct
  {
    int centipawns;
    const char* shown;
    const char* pgn;
  } cases[] = {
    { 35, "+0.35", "0.35" },   { -120, "-1.20", "-1.20" },     { 0, "+0.00", "0.00" },
    { MateScore - 5, "#3", "#3" }, { -(MateScore - 4), "-#2", "#-2" },
  };
  for(const auto& c : cases)
  {
    EXPECT_EQ(EvaluationText(c.centipawns), c.shown);
    EXPECT_EQ(PgnEvaluation(c.centipawns), c.pgn);
  }
}

} // namespace
