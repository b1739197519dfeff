#include "ui/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "app/resource.h"

namespace xUi
{

namespace
{

// Releases the file and whatever libpng structures exist on every way out,
// including the return through the libpng error jump.
struct ePngFile
{
  explicit ePngFile(const char* name) : file(std::fopen(xIo::Resource(name), "rb")), png(nullptr), info(nullptr) {}
  ~ePngFile()
  {
    if(png)
      png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if(file)
      std::fclose(file);
  }
  ePngFile(const ePngFile&) = delete;
  ePngFile& operator=(const ePngFile&) = delete;

  FILE* file;
  png_structp png;
  png_infop info;
};

} // namespace

bool ReadPNG(const char* name, void* pixels, unsigned width, unsigned height, uint8_t channels)
{
  if(!name || !pixels)
    return false;
  ePngFile f(name);
  if(!f.file)
    return false;
  f.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if(!f.png)
    return false;
  f.info = png_create_info_struct(f.png);
  if(!f.info)
    return false;
  // Allocated before the jump point so that an error return frees it normally.
  std::vector<png_bytep> rows(height);
  if(setjmp(png_jmpbuf(f.png)))
    return false;

  png_byte signature[8];
  if(std::fread(signature, 1, sizeof(signature), f.file) != sizeof(signature) ||
     png_sig_cmp(signature, 0, sizeof(signature)) != 0)
    return false;
  png_init_io(f.png, f.file);
  png_set_sig_bytes(f.png, sizeof(signature));
  png_read_info(f.png, f.info);

  const size_t rowBytes = png_get_rowbytes(f.png, f.info);
  if(png_get_image_width(f.png, f.info) != width || png_get_image_height(f.png, f.info) != height ||
     png_get_bit_depth(f.png, f.info) != 8 || png_get_channels(f.png, f.info) != channels ||
     rowBytes != size_t(width) * channels)
    return false;

  for(unsigned i = 0; i < height; ++i)
    rows[i] = static_cast<png_bytep>(pixels) + i * rowBytes;
  png_read_image(f.png, rows.data());
  return true;
}

} // namespace xUi
