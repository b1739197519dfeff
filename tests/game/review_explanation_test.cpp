#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/annotated_pgn.h"
#include "game/review_explanation.h"

namespace
{

TEST(ReviewExplanation, TheVerdictTheBetterMoveAndTheReplyInWords)
{
  eVerdict blunder;
  blunder.judgement = JudgedBlunder;
  blunder.cause = CauseChances;
  EXPECT_EQ(VerdictComment(blunder, "Nf3"), "Blunder. Nf3 was best.");
  eVerdict mate;
  mate.judgement = JudgedMistake;
  mate.cause = CauseMateCreated;
  EXPECT_EQ(VerdictComment(mate, ""), "Allows mate.");

  const struct
  {
    std::vector<std::string> reply;
    size_t plies;
    const char* text;
  } cases[] = {
    { { "Qxf7#" }, 6, "4. Qxf7# follows." },
    { { "Bxc3", "bxc3", "Qxa1", "Kd2" }, 23, "Then 12...Bxc3 13. bxc3 Qxa1." },
    { { "Qh4+", "Kd2", "Qf2+", "Kd3", "Qe3#" }, 4, "3. Qh4+ Kd2 4. Qf2+ Kd3 5. Qe3# follows." },
    { { "Nf3", "Nc6" }, 0, "Then 1. Nf3 Nc6." },
    { {}, 9, "" },
  };
  for(const auto& c : cases)
    EXPECT_EQ(PunishmentText(c.reply, c.plies), c.text);
}

TEST(AnnotatedPgn, PastGamesListTheAnnotatedCopyInPlaceOfItsOriginal)
{
  ePgnEntry original;
  original.white = "Player";
  original.date = "2026.12.19";
  original.result = "1-0";
  original.moves = { "e4", "e5" };
  ePgnEntry copy = original;
  copy.annotated = true;
  ePgnEntry other = original;
  other.moves = { "d4" };
  const std::vector<ePgnEntry> listed = WithoutAnnotatedOriginals({ original, other, copy });
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].moves, other.moves);
  EXPECT_TRUE(listed[1].annotated);
}

} // namespace
