/*
 * Names a file's type from its mode bits, worded to follow "it is" in a message.
 */
#include "io/file_kind.h"

#include <sys/stat.h>

namespace xIo
{

std::string KindOfFile(mode_t mode)
{
  if(S_ISREG(mode))
    return "";
  if(S_ISDIR(mode))
    return "a folder";
  if(S_ISFIFO(mode))
    return "a named pipe";
  if(S_ISCHR(mode) || S_ISBLK(mode))
    return "a device";
  if(S_ISSOCK(mode))
    return "a socket";
  // Seen only in a mode from lstat, since stat follows links.
  if(S_ISLNK(mode))
    return "a symbolic link";
  return "a special file";
}

} // namespace xIo
