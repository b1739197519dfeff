#include <gtest/gtest.h>

#include "tests/ui/ui_test_support.h"
#include "ui/rgba.h"

namespace
{

struct BlendCase
{
  eRGBA destination;
  eRGBA colour;
  uint8_t alpha;
  eRGBA expected;
};

TEST(Blend, FollowsTheOneRule)
{
  const BlendCase cases[] = {
    // white text at coverage 128 on black and on white
    { eRGBA(0, 0, 0, 255), eRGBA(255, 255, 255, 255), 128, eRGBA(128, 128, 128, 255) },
    { eRGBA(255, 255, 255, 255), eRGBA(255, 255, 255, 255), 128, eRGBA(255, 255, 255, 255) },
    // the backdrop: black at 192 turns d into floor(63 d / 255)
    { eRGBA(255, 100, 1, 7), eRGBA(0, 0, 0, 255), 192, eRGBA(63, 24, 0, 7) },
    // each product rounds down on its own: 100*155/255 = 60, 200*100/255 = 78
    { eRGBA(100, 100, 100, 0), eRGBA(200, 200, 200, 0), 100, eRGBA(138, 138, 138, 0) },
    { eRGBA(10, 20, 30, 40), eRGBA(200, 150, 100, 0), 0, eRGBA(10, 20, 30, 40) },
    { eRGBA(10, 20, 30, 40), eRGBA(200, 150, 100, 0), 255, eRGBA(200, 150, 100, 40) },
  };
  for(const BlendCase& c : cases)
  {
    eRGBA d = c.destination;
    Blend(d, c.colour, c.alpha);
    EXPECT_EQ(c.expected, d) << "alpha " << int(c.alpha);
  }
}

TEST(Blend, WhiteOnWhiteStaysWhiteAtEveryOpacity)
{
  for(int alpha = 0; alpha < 256; ++alpha)
  {
    eRGBA d(255, 255, 255, 255);
    Blend(d, eRGBA(255, 255, 255, 255), uint8_t(alpha));
    EXPECT_EQ(eRGBA(255, 255, 255, 255), d) << alpha;
  }
}

} // namespace
