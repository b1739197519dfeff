/*
 * Checks ReadPNG against files made on the spot: libpng encodes small pictures into the test temp
 * directory, ReadPNG decodes them into a buffer sized by the caller, and the tests compare the
 * bytes, the result and the fault text. WritePng gives predictable samples, and ReadBytes with
 * WriteBytes turns a good file into short, cut or scrambled ones. The last test opens artwork by
 * relative paths, so it has to run from the folder that holds res/.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/png_reader.h"

namespace
{

using xUi::ReadPNG;

// Writes a PNG of the given layout whose sample bytes count up from `first`.
std::string WritePng(const std::string& file, int width, int height, int colourType, int bitDepth, int first = 0)
{
  // The name alone keeps files apart, so each call needs its own: a reused name would overwrite
  // the earlier picture.
  const std::string path = ::testing::TempDir() + file;
  FILE* out = std::fopen(path.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out);
  png_set_IHDR(png, info, width, height, bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // libpng works out the row size from the header just written, which also covers the odd layouts:
  // four pixels take 2 bytes as 4-bit grey and 32 as 16-bit RGBA.
  std::vector<png_byte> row(png_get_rowbytes(png, info));
  for(int y = 0; y < height; ++y)
  {
    // The count runs on across rows and wraps at 256: with first = 7 and 12-byte rows, the second
    // row starts at 19.
    for(size_t i = 0; i < row.size(); ++i)
      row[i] = png_byte(first + y * row.size() + i);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the buffered bytes, which has to happen before a caller opens the returned
  // path.
  std::fclose(out);
  return path;
}

std::string WriteBytes(const std::string& file, const std::string& bytes)
{
  const std::string path = ::testing::TempDir() + file;
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ReadBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ReadPNG, ReadsRgbaAndGreyBytesUnchanged)
{
  // 24 samples, so the values run from 7 to 30 without wrapping.
  std::vector<uint8_t> rgba(3 * 2 * 4);
  ASSERT_TRUE(ReadPNG(WritePng("rgba.png", 3, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8, 7).c_str(), rgba.data(), 3, 2, 4));
  for(size_t i = 0; i < rgba.size(); ++i)
    EXPECT_EQ(uint8_t(7 + i), rgba[i]) << i;

  std::vector<uint8_t> grey(5 * 3);
  ASSERT_TRUE(ReadPNG(WritePng("grey.png", 5, 3, PNG_COLOR_TYPE_GRAY, 8, 100).c_str(), grey.data(), 5, 3, 1));
  for(size_t i = 0; i < grey.size(); ++i)
    EXPECT_EQ(uint8_t(100 + i), grey[i]) << i;
}

TEST(ReadPNG, RejectsFilesThatDoNotMatchTheRequest)
{
  const std::string rgba = WritePng("match.png", 4, 4, PNG_COLOR_TYPE_RGB_ALPHA, 8);
  // The bytes of a good picture supply the 7-byte case, one byte short of the 8-byte PNG
  // signature.
  const std::string png = ReadBytes(rgba);
  const struct
  {
    const char* what;
    std::string path;
    uint8_t channels;
    const char* fault; // after the file's name and ": "
  } cases[] = {
    { "8-bit RGB asked for RGBA", WritePng("rgb.png", 4, 4, PNG_COLOR_TYPE_RGB, 8), 4, "4x4 8-bit RGB where 4x4 8-bit RGBA is needed" },
    { "16-bit RGBA", WritePng("rgba16.png", 4, 4, PNG_COLOR_TYPE_RGB_ALPHA, 16), 4, "4x4 16-bit RGBA where 4x4 8-bit RGBA is needed" },
    { "one pixel wider", WritePng("wide.png", 5, 4, PNG_COLOR_TYPE_RGB_ALPHA, 8), 4, "5x4 8-bit RGBA where 4x4 8-bit RGBA is needed" },
    { "one pixel taller", WritePng("tall.png", 4, 5, PNG_COLOR_TYPE_RGB_ALPHA, 8), 4, "4x5 8-bit RGBA where 4x4 8-bit RGBA is needed" },
    { "grey asked for RGBA", WritePng("grey4.png", 4, 4, PNG_COLOR_TYPE_GRAY, 8), 4, "4x4 8-bit grey where 4x4 8-bit RGBA is needed" },
    { "RGBA asked for grey", rgba, 1, "4x4 8-bit RGBA where 4x4 8-bit grey is needed" },
    { "grey with alpha asked for grey", WritePng("greya.png", 4, 4, PNG_COLOR_TYPE_GRAY_ALPHA, 8), 1, "4x4 8-bit grey and alpha where 4x4 8-bit grey is needed" },
    { "4-bit grey", WritePng("grey4bit.png", 4, 4, PNG_COLOR_TYPE_GRAY, 4), 1, "4x4 4-bit grey where 4x4 8-bit grey is needed" },
    { "a 7-byte file", WriteBytes("short.png", png.substr(0, 7)), 4, "not a PNG picture" },
    { "an empty file", WriteBytes("empty.png", ""), 4, "not a PNG picture" },
    { "not a PNG", WriteBytes("text.png", std::string(100, 'x')), 4, "not a PNG picture" },
    { "a missing file", ::testing::TempDir() + "no such file.png", 4, "No such file or directory" },
  };
  for(const auto& c : cases)
  {
    // The buffer has room for four channels even where one is asked for. Its 0xAB filling shows,
    // in the last check of the loop, that a refused file leaves the caller's pixels untouched.
    std::vector<uint8_t> pixels(4 * 4 * 4, 0xAB);
    std::string fault;
    EXPECT_FALSE(ReadPNG(c.path.c_str(), pixels.data(), 4, 4, c.channels, &fault)) << c.what;
    EXPECT_EQ(fault, c.path + ": " + c.fault) << c.what;
    EXPECT_EQ(std::vector<uint8_t>(4 * 4 * 4, 0xAB), pixels) << c.what;
  }
}

TEST(ReadPNG, CorruptImageDataFailsWithoutHarm)
{
  const std::string png = ReadBytes(WritePng("whole.png", 40, 40, PNG_COLOR_TYPE_RGB_ALPHA, 8));
  std::vector<uint8_t> pixels(40 * 40 * 4);
  std::string fault;
  // The front half keeps the signature, so the file still passes for a PNG and the fault has to
  // come from the missing rest.
  const std::string cut = WriteBytes("cut.png", png.substr(0, png.size() / 2));
  EXPECT_FALSE(ReadPNG(cut.c_str(), pixels.data(), 40, 40, 4, &fault));
  // Only the start of the message is fixed: the path and the 10 characters of ": damaged ". The
  // text after that may vary.
  EXPECT_EQ(fault.compare(0, cut.size() + 10, cut + ": damaged "), 0) << fault;
  std::string scrambled = png;
  // The signature and header chunk take the first 33 bytes and stay intact, as does the closing
  // 12-byte chunk. Everything changed therefore lies between them, and the file keeps its length.
  for(size_t i = 60; i < scrambled.size() - 20; ++i)
    scrambled[i] = char(scrambled[i] ^ 0x5A);
  EXPECT_FALSE(ReadPNG(WriteBytes("scrambled.png", scrambled).c_str(), pixels.data(), 40, 40, 4));
}

TEST(ReadPNG, ShippedArtworkHasTheExpectedFormats)
{
  const struct
  {
    const char* name;
    unsigned width, height;
    uint8_t channels;
  } files[] = {
    { "res/splash.png", 320, 240, 4 },
    { "res/chess_board.png", 78, 52, 4 },
    { "res/chess_pieces.png", 156, 52, 4 },
    { "res/font_monospace_14.png", 208, 64, 1 },
  };
  for(const auto& f : files)
  {
    std::vector<uint8_t> pixels(f.width * f.height * f.channels);
    // Size and channels must match exactly, so artwork saved again in another format fails here
    // under its own name, and the remaining files are still checked.
    EXPECT_TRUE(ReadPNG(f.name, pixels.data(), f.width, f.height, f.channels)) << f.name;
  }
}

} // namespace
