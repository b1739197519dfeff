#ifndef VARNOK_IO_RESOURCE_H
#define VARNOK_IO_RESOURCE_H

#include <string>

namespace xIo
{

// Directory every data file is looked up in; empty, so names resolve below the working directory.
extern const std::string resource_path;
// Holds the text of the last Resource call.
extern std::string resource;

// The file name to open for a data file; valid until the next call.
const char* Resource(const char* name);

} // namespace xIo

#endif
