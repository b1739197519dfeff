/*
 * Checks the split of the twelve piece indices at its edges: 0 to 5 white, 6 to 11 black, -1 and
 * 12 neither.
 */
#include <gtest/gtest.h>

#include "ui/piece_colour.h"

namespace
{

TEST(PieceColour, FirstSixAreWhitesNextSixBlacksAnythingElseNone)
{
  const struct
  {
    int piece;
    xUi::ePieceColour colour;
  } cases[] = {
    { -1, xUi::PieceNone }, { 0, xUi::PieceWhite }, { 5, xUi::PieceWhite }, { 6, xUi::PieceBlack },
    { 11, xUi::PieceBlack }, { 12, xUi::PieceNone },
  };
  for(const auto& c : cases)
    EXPECT_EQ(xUi::PieceColour(c.piece), c.colour) << c.piece;
}

} // namespace
