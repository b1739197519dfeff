#ifndef VARNOK_ENGINE_PLATFORM_DATA_LOCATION_H
#define VARNOK_ENGINE_PLATFORM_DATA_LOCATION_H

// Where the program's read-only data (pictures, font, book) is found. The working folder
// comes first, as for a program run from its project tree or an unpacked bundle; then the
// program's own folder and each folder above it, where the data sits beside the program, in a
// build folder inside the project tree, or below <prefix>/share/varnok-chess of an installation.

#include <string>

// The folder of the running program, without a trailing slash; empty when it cannot be told.
std::string program_folder();
// A regular file that can be read.
bool is_readable_file(const std::string& path);
// A path that opens the data file of the given relative name; empty when there is none.
std::string find_data_file(const std::string& name);

#endif
