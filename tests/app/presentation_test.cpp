/*
 * Checks the conversion of eRGBA frames to 16-bit display rows, and the path lookup for resources.
 * The conversion tests first fill the target with 0xAA bytes, so a byte that must be left alone,
 * in row padding or outside a given area, still reads 0xAA afterwards. Results are copied out with
 * memcpy because the target is a plain byte buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/rgb565.h"
#include "io/resource.h"

// Red and blue keep their top 5 bits and green its top 6, so 7 >> 3 and 3 >> 2 are both 0 and the
// last row turns black. White gives the same value with alpha 0 and 255.
TEST(Presentation, RGB565OfPrimaries)
{
  const struct
  {
    eRGBA pixel;
    uint16_t expected;
  } cases[] = {
    { eRGBA(255, 255, 255, 0), 0xFFFF }, { eRGBA(255, 255, 255, 255), 0xFFFF }, { eRGBA(255, 0, 0, 255), 0xF800 },
    { eRGBA(0, 255, 0, 255), 0x07E0 },   { eRGBA(0, 0, 255, 255), 0x001F },     { eRGBA(7, 3, 7, 255), 0x0000 },
  };
  for(const auto& c : cases)
    EXPECT_EQ(ToRGB565(c.pixel), c.expected);
}

TEST(Presentation, FrameRowsLandPitchApart)
{
  eBuffer<eRGBA> frame(3, 2);
  frame.At(2, 1) = eRGBA(255, 0, 0, 0);
  const int pitch = 8; // wider than the 6 bytes of a row: padding must stay untouched
  std::vector<uint8_t> pixels(pitch * 2, 0xAA);
  ConvertToRGB565(frame, pixels.data(), pitch);
  uint16_t last;
  // Row 1 starts at byte 8 and pixel 2 lies 2 * 2 bytes further, at byte 12.
  std::memcpy(&last, &pixels[pitch + 4], 2);
  EXPECT_EQ(last, 0xF800);
  EXPECT_EQ(pixels[6], 0xAA);
  EXPECT_EQ(pixels[pitch - 1], 0xAA);
}

TEST(Presentation, ScaledFramePixelsBecomeSquares)
{
  eBuffer<eRGBA> frame(2, 2);
  frame.At(1, 0) = eRGBA(255, 0, 0, 255);
  frame.At(0, 1) = eRGBA(0, 0, 255, 255);
  // Two pixels of 2 bytes, three times as wide, make 12 bytes, and 2 of padding give 14.
  const int scale = 3, pitch = 2 * 2 * scale + 2; // padding after each display row
  std::vector<uint8_t> pixels(pitch * 2 * scale, 0xAA);
  ConvertToRGB565(frame, pixels.data(), pitch, scale);
  for(int y = 0; y < 2 * scale; ++y)
  {
    for(int x = 0; x < 2 * scale; ++x)
    {
      uint16_t value;
      std::memcpy(&value, &pixels[y * pitch + 2 * x], 2);
      // The two frame pixels not set above are expected to be black.
      const uint16_t expected = y < scale ? (x < scale ? 0x0000 : 0xF800) : (x < scale ? 0x001F : 0x0000);
      EXPECT_EQ(value, expected) << x << "," << y;
    }
    EXPECT_EQ(pixels[y * pitch + pitch - 1], 0xAA);
  }
}

TEST(Presentation, AnAreaLandsInItsScaledPlaceAndTheRestStaysAsItWas)
{
  eBuffer<eRGBA> frame(4, 3);
  for(int y = 0; y < 3; ++y)
    for(int x = 0; x < 4; ++x)
      frame.At(x, y) = eRGBA(255, 0, 0, 255);
  const int scale = 2, pitch = 4 * 2 * scale;
  std::vector<uint8_t> pixels(pitch * 3 * scale, 0xAA);
  // The far corner is exclusive: pixels 1 and 2 of row 1, which at scale 2 are display columns 2
  // to 5 of rows 2 and 3.
  const eRect area(ePoint2(1, 1), ePoint2(3, 2));
  ConvertToRGB565(frame, area, pixels.data(), pitch, scale);
  for(int y = 0; y < 3 * scale; ++y)
    for(int x = 0; x < 4 * scale; ++x)
    {
      uint16_t value;
      std::memcpy(&value, &pixels[y * pitch + 2 * x], 2);
      const bool inside = x >= 1 * scale && x < 3 * scale && y >= 1 * scale && y < 2 * scale;
      EXPECT_EQ(value, inside ? 0xF800 : 0xAAAA) << x << "," << y;
    }
}

TEST(Resource, NamesResolveBelowWorkingDirectoryInOneBuffer)
{
  const char* first = xIo::Resource("res/splash.png");
  EXPECT_STREQ(first, "res/splash.png");
  // Both calls share one buffer, so first is checked before this call changes the text behind it.
  const char* second = xIo::Resource("res/font_monospace_14.png");
  EXPECT_STREQ(second, "res/font_monospace_14.png");
  EXPECT_EQ(second, xIo::resource.c_str());
}
