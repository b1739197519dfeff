/*
 * Decodes a PNG straight into the caller's memory after checking that its shape is exactly the one
 * asked for. Failures found here leave through Refuse; those found by libpng enter KeepError,
 * which stores the message and jumps back to the setjmp in ReadPNG. Nothing is written to the
 * pixels before the shape check passes, but damage met later can leave some rows already filled.
 */
#include "ui/png_reader.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "io/resource.h"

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
    // The info structure is released together with the read structure, and may not exist yet if
    // its creation failed.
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

// libpng's own words for a damaged file, kept for the caller instead of going to stderr.
void KeepError(png_structp png, png_const_charp message)
{
  *static_cast<std::string*>(png_get_error_ptr(png)) = std::string("damaged (") + message + ")";
  // libpng requires that an error handler never returns. The temporary strings above are already
  // destroyed here, so the jump skips none of their destructors.
  longjmp(png_jmpbuf(png), 1);
}

// Passing no handler would make libpng print its warnings to stderr.
void IgnoreWarning(png_structp, png_const_charp) {}

std::string Shape(unsigned width, unsigned height, unsigned depth, unsigned channels)
{
  static const char* const kinds[] = { "", "grey", "grey and alpha", "RGB", "RGBA" };
  return std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(depth) + "-bit " +
         (channels < 5 ? kinds[channels] : "?");
}

bool Refuse(std::string* fault, const char* name, const std::string& why)
{
  if(fault)
    *fault = std::string(name ? name : "") + ": " + why;
  return false;
}

} // namespace

bool ReadPNG(const char* name, void* pixels, unsigned width, unsigned height, uint8_t channels, std::string* fault)
{
  if(!name || !pixels)
    return Refuse(fault, name, "no file named");
  ePngFile f(name);
  if(!f.file)
    return Refuse(fault, name, std::strerror(errno));
  std::string damage;
  f.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &damage, KeepError, IgnoreWarning);
  if(!f.png)
    return Refuse(fault, name, "out of memory");
  f.info = png_create_info_struct(f.png);
  if(!f.info)
    return Refuse(fault, name, "out of memory");
  // Allocated before the jump point so that an error return frees it normally.
  std::vector<png_bytep> rows(height);
  // Gives 0 when first reached and 1 when KeepError jumps here, so it has to come before the
  // reading calls below.
  if(setjmp(png_jmpbuf(f.png)))
    return Refuse(fault, name, damage);

  png_byte signature[8];
  if(std::fread(signature, 1, sizeof(signature), f.file) != sizeof(signature) ||
     png_sig_cmp(signature, 0, sizeof(signature)) != 0)
    return Refuse(fault, name, "not a PNG picture");
  png_init_io(f.png, f.file);
  // Tells libpng that the eight signature bytes are already consumed; otherwise it would look for
  // them at the current file position.
  png_set_sig_bytes(f.png, sizeof(signature));
  png_read_info(f.png, f.info);

  const size_t rowBytes = png_get_rowbytes(f.png, f.info);
  const unsigned depth = png_get_bit_depth(f.png, f.info), found = png_get_channels(f.png, f.info);
  // The row size check ties libpng's output to the caller's buffer: a 64-pixel RGBA row must be
  // 256 bytes.
  if(png_get_image_width(f.png, f.info) != width || png_get_image_height(f.png, f.info) != height || depth != 8 ||
     found != channels || rowBytes != size_t(width) * channels)
    return Refuse(fault, name, Shape(png_get_image_width(f.png, f.info), png_get_image_height(f.png, f.info), depth, found) +
                           " where " + Shape(width, height, 8, channels) + " is needed");

  // The row pointers lead into the caller's buffer, so no second copy is made. png_read_image
  // takes them all at once, which lets it handle interlaced files too.
  for(unsigned i = 0; i < height; ++i)
    rows[i] = static_cast<png_bytep>(pixels) + i * rowBytes;
  png_read_image(f.png, rows.data());
  return true;
}

} // namespace xUi
