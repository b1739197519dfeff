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
    EXPECT_EQ(PunishmentText(c.reply, c.plies, eMaterialLoss()), c.text);

  // A line that wins material names the loss and stops where it stands; a mate comes first.
  eMaterialLoss knight;
  knight.plies = 1;
  knight.pawns = 3;
  knight.piece = 'n';
  EXPECT_EQ(PunishmentText({ "Bxc3", "bxc3", "Qxa1" }, 23, knight), "Loses the knight: 12...Bxc3.");
  eMaterialLoss pawns = knight;
  pawns.pawns = 2;
  pawns.piece = 'p';
  EXPECT_EQ(PunishmentText({ "Bxc3" }, 23, pawns), "Loses two pawns: 12...Bxc3.");
  pawns.piece = ' ';
  EXPECT_EQ(PunishmentText({ "Bxc3" }, 23, pawns), "Loses material: 12...Bxc3.");
  EXPECT_EQ(PunishmentText({ "Qxf7#" }, 6, knight), "4. Qxf7# follows.");
}

TEST(ReviewExplanation, TheMaterialAReplyWinsOnFixturePositions)
{
  const struct
  {
    const char* fen;
    std::vector<std::string> reply;
    size_t plies;
    int pawns;
    char piece;
  } cases[] = {
    // A knight left hanging, the line ending on its capture.
    { "4k3/8/8/8/1b6/2N5/8/4K3 b - - 0 1", { "b4c3" }, 1, 3, 'n' },
    // Bishop for knight, then the rook: the rook names it, and the line stops at its capture.
    { "q3k3/8/8/8/1b6/2N5/1P6/R3K3 b - - 0 1", { "b4c3", "b2c3", "a8a1", "e1e2" }, 3, 5, 'r' },
    // An even trade, and a capture taken back at a profit, lose nothing.
    { "4k3/8/8/8/1b6/2N5/1P6/4K3 b - - 0 1", { "b4c3", "b2c3" }, 0, 0, ' ' },
    { "4k3/8/4p3/3p4/4N3/8/8/4K3 w - - 0 1", { "e4d5", "e6d5" }, 0, 0, ' ' },
    // En passant takes the pawn that passed.
    { "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", { "e5d6", "e8d7" }, 1, 1, 'p' },
    // The queen lost for a rook: no one piece names the loss.
    { "3rk3/8/8/8/8/8/3Q4/3RK3 b - - 0 1", { "d8d2", "d1d2" }, 2, 4, ' ' },
    // Castling brings the rook to f1, where the bishop takes it and the king takes back.
    { "4k3/8/8/1b6/8/8/8/4K2R w K - 0 1", { "e1g1", "b5f1", "g1f1" }, 0, 0, ' ' },
  };
  for(const auto& c : cases)
  {
    const eMaterialLoss loss = MaterialLoss(eBoardPlacement(c.fen), c.reply);
    EXPECT_EQ(loss.plies, c.plies) << c.fen;
    EXPECT_EQ(loss.pawns, c.pawns) << c.fen;
    EXPECT_EQ(loss.piece, c.piece) << c.fen;
  }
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
