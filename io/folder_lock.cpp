#include "io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace xIo
{

eFolderLock::~eFolderLock()
{
  if(fd >= 0)
    close(fd);
}

eFolderLock::eState eFolderLock::Take(const std::string& lockFile)
{
  if(fd >= 0)
    return Held;
  // Never through a link, and never truncated: the file holds nothing, only its lock matters.
  const int file = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if(file < 0)
    return NoLockFile;
  // flock, not fcntl: its lock belongs to the open file, so that two games in one process
  // (the tests') exclude each other as two processes do.
  int taken;
  do
    taken = flock(file, LOCK_EX | LOCK_NB);
  while(taken != 0 && errno == EINTR);
  if(taken != 0)
  {
    const bool other = errno == EWOULDBLOCK;
    close(file);
    return other ? HeldByOther : NoLockFile;
  }
  fd = file;
  return Held;
}

} // namespace xIo
