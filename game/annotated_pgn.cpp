/*
 * Turns a reviewed game into annotated PGN text, and drops from a list of games the plain ones
 * whose annotated copy is also there. The movetext grows ply by ply from the review's moves,
 * verdicts and analysed positions; PgnGameText then writes it out with the added tags. The filter
 * matches games by moves, players, date and result, so a copy that differs in one of these shows
 * beside its original.
 */
#include "game/annotated_pgn.h"

#include <cstdio>

#include "game/review_rating.h"
#include "game/review.h"
#include "game/review_explanation.h"

const char* const AnnotatorName = "Quillfern review";

namespace
{

// The better line of a labelled move, at most this many plies.
const size_t VariationPlies = 6;

std::string Percent(double accuracy)
{
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", accuracy);
  return text;
}

bool SameGame(const ePgnEntry& a, const ePgnEntry& b)
{
  return a.moves == b.moves && a.white == b.white && a.black == b.black && a.date == b.date && a.result == b.result;
}

} // namespace

std::string AnnotatedPgn(const eReview& review, ePgnGame game)
{
  std::string movetext;
  // Black's move carries its own number when it opens the text or follows a labelled move's
  // comment; an [%eval] comment alone does not call for one.
  bool numberNext = true;
  const size_t last = review.moves.size();
  // A game set up from a position is numbered from it.
  const size_t firstPly = PlyOfStart(review.start);
  for(size_t k = 1; k <= last; ++k)
  {
    // Position k - 1 stands before move k and position k after it. With Black to start at move 2,
    // firstPly is 3, so the first move prints as "2...".
    const size_t ply = firstPly + k - 1;
    if(ply % 2 == 0)
      movetext += (k > 1 ? " " : "") + std::to_string(ply / 2 + 1) + ".";
    else if(numberNext)
      movetext += " " + std::to_string(ply / 2 + 1) + "...";
    const eVerdict verdict = review.Verdict(k);
    movetext += " " + review.san[k - 1] + Glyph(verdict.judgement);
    const ePositionAnalysis& after = review.analysis.Position(k);
    if(after.ending.empty())
      movetext += " {[%eval " + PgnEvaluation(review.WhiteScore(k)) + "]}";
    numberNext = Labelled(verdict.judgement);
    if(!numberNext)
      continue;
    const ePositionAnalysis& before = review.analysis.Position(k - 1);
    movetext += " {" + VerdictComment(verdict, before.lineSan.empty() ? "" : before.lineSan[0]) + "}";
    if(!before.lineSan.empty())
      movetext += " (" + NumberedLine(before.lineSan, ply, VariationPlies) + ")";
  }
  game.movetext = movetext;
  const std::string& ending = review.analysis.Position(last).ending;
  // With no ending from the analysis, the one the caller gave stays.
  if(!ending.empty())
    game.ending = ending;
  const eGameAccuracy accuracy = review.Accuracy();
  game.moreTags.push_back({ "Annotator", AnnotatorName });
  game.moreTags.push_back({ "WhiteAccuracy", Percent(accuracy.white) });
  game.moreTags.push_back({ "BlackAccuracy", Percent(accuracy.black) });
  game.moreTags.push_back({ "WhitePlayedLike", std::to_string(RatingOfLoss(review.MeanLoss(0))) });
  game.moreTags.push_back({ "BlackPlayedLike", std::to_string(RatingOfLoss(review.MeanLoss(1))) });
  return PgnGameText(game);
}

std::vector<ePgnEntry> WithoutAnnotatedOriginals(const std::vector<ePgnEntry>& games)
{
  std::vector<const ePgnEntry*> copies;
  for(const ePgnEntry& game : games)
    if(game.annotated)
      copies.push_back(&game);
  std::vector<ePgnEntry> kept;
  for(const ePgnEntry& game : games)
  {
    bool copied = false;
    // An annotated game is never dropped, even when it equals another one.
    for(const ePgnEntry* copy : copies)
      copied = copied || (!game.annotated && SameGame(game, *copy));
    if(!copied)
      kept.push_back(game);
  }
  return kept;
}
