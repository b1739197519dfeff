/*
 * Checks WrapText and TextSize together: each wrapped text is compared whole and then measured to
 * show that no line exceeds the columns allowed.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/text_wrap.h"

namespace
{

// A word too long for a line is cut to leave room for a hyphen: "insufficient" in 10 columns gives
// nine letters and "-". The path breaks after its own "/" and "-" instead, and a single column has
// no room for a hyphen.
TEST(TextWrap, BreaksAtSpacesAndSplitsOnlyWordsTooLongForALine)
{
  const struct
  {
    const char* text;
    size_t columns;
    const char* lines;
  } cases[] = {
    { "   Nc6", 10, "   Nc6" }, // a line that fits keeps its spaces
    { "draw by repetition", 10, "draw by\nrepetition" },
    { "one two\nthree four five", 10, "one two\nthree four\nfive" },
    { "insufficient material", 10, "insuffici-\nent\nmaterial" },
    { "in /home/alice/varnok-chess.cfg: denied", 12, "in\n/home/alice/\nvarnok-\nchess.cfg:\ndenied" },
    { "abcdef", 1, "a\nb\nc\nd\ne\nf" },
    { "", 10, "" },
    { "a\n\nb", 10, "a\n\nb" },
  };
  for(const auto& c : cases)
  {
    const std::string lines = xUi::WrapText(c.text, c.columns);
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_LE(xUi::TextSize(lines).columns, c.columns) << c.text;
  }
}

TEST(TextWrap, SizeCountsLinesAndTheLongestLine)
{
  EXPECT_EQ(xUi::TextSize("").lines, 1u);
  EXPECT_EQ(xUi::TextSize("").columns, 0u);
  // The closing newline starts a third, empty line.
  EXPECT_EQ(xUi::TextSize("ab\nabcd\n").lines, 3u);
  EXPECT_EQ(xUi::TextSize("ab\nabcd\n").columns, 4u);
}

} // namespace
