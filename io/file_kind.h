#ifndef VARNOK_IO_FILE_KIND_H
#define VARNOK_IO_FILE_KIND_H

#include <sys/types.h>

#include <string>

namespace xIo
{

// What a name that is no regular file stands for, as the player is told: "a folder",
// "a named pipe", "a device", "a socket", "a symbolic link", "a special file"; empty for a regular file.
std::string KindOfFile(mode_t mode);

} // namespace xIo

#endif
