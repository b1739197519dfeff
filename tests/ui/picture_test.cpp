/*
 * Checks the picture dialog, which loads an image of a stated size and copies it to topLeft when
 * painted. The copy replaces frame pixels, alpha included, instead of blending.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/ui_test_support.h"
#include "ui/picture.h"

namespace
{

using xUi::ePicture;

TEST(Picture, LoadsTheSplash)
{
  std::unique_ptr<ePicture> splash(xUi::Picture("res/splash.png", ePoint2(320, 240)));
  EXPECT_EQ(320, splash->image.width);
  EXPECT_EQ(240, splash->image.height);
  EXPECT_FALSE(BlockIs(splash->image, 0, 0, 320, 240, eRGBA()));
  // The size describes the image only; the dialog's rectangle stays empty.
  EXPECT_EQ(ePoint2(0, 0), splash->topLeft);
  EXPECT_EQ(ePoint2(0, 0), splash->bottomRight);
}

TEST(Picture, MissingOrMismatchedFileStaysTransparentBlack)
{
  std::unique_ptr<ePicture> missing(xUi::Picture("res/no_such_picture.png", ePoint2(4, 3)));
  EXPECT_TRUE(BlockIs(missing->image, 0, 0, 4, 3, eRGBA()));
  // One pixel too wide: a mismatch leaves a blank image of the requested size, not a cropped or
  // padded one.
  std::unique_ptr<ePicture> wrongSize(xUi::Picture("res/splash.png", ePoint2(321, 240)));
  EXPECT_TRUE(BlockIs(wrongSize->image, 0, 0, 321, 240, eRGBA()));
}

TEST(Picture, PaintCopiesPixelsUnchangedAtTopLeft)
{
  ePicture picture(ePoint2(2, 2));
  picture.image.At(0, 0) = eRGBA(1, 2, 3, 0);
  picture.image.At(1, 1) = eRGBA(200, 100, 50, 7);
  picture.topLeft = ePoint2(5, 6);
  eBuffer<eRGBA> frame(10, 10);
  FillBlock(frame, 0, 0, 10, 10, eRGBA(9, 9, 9, 255));
  picture.Paint(frame);
  EXPECT_TRUE(picture.valid);
  // Alpha 0 is copied like any other value, and the blank image pixel (1, 0) wipes the backdrop at
  // (6, 6).
  EXPECT_EQ(eRGBA(1, 2, 3, 0), frame.At(5, 6));
  EXPECT_EQ(eRGBA(), frame.At(6, 6));
  EXPECT_EQ(eRGBA(200, 100, 50, 7), frame.At(6, 7));
  EXPECT_EQ(eRGBA(9, 9, 9, 255), frame.At(4, 6));
  EXPECT_EQ(eRGBA(9, 9, 9, 255), frame.At(7, 8));
}

} // namespace
