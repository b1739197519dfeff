#ifndef VARNOK_UI_PNG_READER_H
#define VARNOK_UI_PNG_READER_H

#include <cstdint>
#include <string>

namespace xUi
{

// Reads the 8-bit PNG resource `name` into width * height * channels bytes at
// `pixels`, without colour conversion. Fails (false) unless the file has exactly
// that size, bit depth 8 and that number of channels; then `fault`, when given,
// names the file and says why in words a player can act on.
bool ReadPNG(const char* name, void* pixels, unsigned width, unsigned height, uint8_t channels,
             std::string* fault = nullptr);

} // namespace xUi

#endif
