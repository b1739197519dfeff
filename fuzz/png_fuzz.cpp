// A picture file from outside, read as each of the game's pictures would be:
// any bytes must end in a clean refusal or a picture of exactly the asked size.

#include <cstdint>
#include <vector>

#include "fuzz/scratch_file.h"
#include "ui/png_reader.h"

namespace
{

struct PictureShape
{
  unsigned width, height;
  uint8_t channels;
};

// Small shapes beside the game's own sheet shapes keep most inputs quick to read.
const PictureShape Shapes[] = {
  { 1, 1, 1 }, { 2, 3, 4 }, { 16, 16, 4 }, { 8, 8, 3 }, { 26, 26, 4 }, { 320, 240, 4 },
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = write_scratch_file("picture.png", data, size);
  for(const PictureShape& shape : Shapes)
  {
    std::vector<uint8_t> pixels(size_t(shape.width) * shape.height * shape.channels);
    xUi::ReadPNG(path.c_str(), pixels.data(), shape.width, shape.height, shape.channels);
  }
  return 0;
}
