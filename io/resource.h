#ifndef VARNOK_IO_RESOURCE_H
#define VARNOK_IO_RESOURCE_H

#include <string>

namespace xIo
{

// Prefix of every data file's relative name; empty, so names resolve below the working folder.
extern const std::string resource_path;
// Holds the text of the last Resource call.
extern std::string resource;

// The file name to open for a read-only data file (a picture, the font): below the working
// folder, or else beside the program or in its installed data folder; valid until the next call.
const char* Resource(const char* name);

} // namespace xIo

#endif
