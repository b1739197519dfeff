#include "io/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "io/file_kind.h"

namespace xIo
{

namespace
{

const mode_t NewFileMode = 0644;
// Until it takes the file's place, when it gets the file's own permissions.
const mode_t TemporaryMode = 0600;
// Names tried for a temporary before giving up: each is new unless something else holds it.
const int TemporaryAttempts = 100;
const mode_t AnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

std::string Failure(const std::string& name, int error) { return name + ": " + std::strerror(error); }

// Every byte, across short writes and interrupted calls; false with errno set otherwise.
bool WriteAll(int fd, const std::string& text)
{
  const char* next = text.data();
  size_t left = text.size();
  while(left > 0)
  {
    const ssize_t n = write(fd, next, left);
    if(n < 0 && errno == EINTR)
      continue;
    if(n <= 0)
    {
      if(n == 0)
        errno = ENOSPC;
      return false;
    }
    next += n;
    left -= size_t(n);
  }
  return true;
}

// Writes the text, waits until it is on the disk and closes the descriptor; 0 or the error.
int WriteDurably(int fd, const std::string& text)
{
  int error = WriteAll(fd, text) && fsync(fd) == 0 ? 0 : errno;
  if(close(fd) != 0 && error == 0)
    error = errno;
  return error;
}

// So that a rename survives a power cut; a folder that cannot be synced loses nothing else.
void SyncFolderOf(const std::string& name)
{
  const size_t slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if(fd < 0)
    return;
  fsync(fd);
  close(fd);
}

// Why the file may not be written, or empty: it is a link (its target is not the player's file
// to change, and may be anyone's), no regular file, or one the player made read-only.
std::string WhyNotWritten(const std::string& name, const struct stat& info, const char* notDone)
{
  if(S_ISLNK(info.st_mode))
    return name + " is a symbolic link, so it was not " + notDone;
  if(!S_ISREG(info.st_mode))
    return name + " is " + KindOfFile(info.st_mode) + ", not a regular file, so it was not " + notDone;
  if((info.st_mode & AnyWrite) == 0)
    return name + " is read-only, so it was not " + notDone;
  return "";
}

// A new file beside `name` under a name nobody else uses, never through a link, readable by
// the player alone until it takes the file's place; -1 with errno set when none can be made.
int CreateTemporary(const std::string& name, std::string& temporary)
{
  static unsigned serial = 0;
  for(int attempt = 0; attempt < TemporaryAttempts; ++attempt)
  {
    temporary = name + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, TemporaryMode);
    if(fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

} // namespace

std::string ReplaceFile(const std::string& name, const std::string& text)
{
  struct stat old;
  const bool existed = lstat(name.c_str(), &old) == 0;
  if(existed)
  {
    const std::string refused = WhyNotWritten(name, old, "replaced");
    if(!refused.empty())
      return refused;
  }
  // Written beside the file and renamed over it: until the rename the old file is whole. A
  // link planted meanwhile is replaced itself by the rename, its target left alone.
  std::string temporary;
  const int fd = CreateTemporary(name, temporary);
  if(fd < 0)
    return Failure(name, errno);
  int error = existed && fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
  if(error != 0)
    close(fd);
  else
    error = WriteDurably(fd, text);
  if(error == 0 && std::rename(temporary.c_str(), name.c_str()) != 0)
    error = errno;
  if(error != 0)
  {
    unlink(temporary.c_str());
    return Failure(name, error);
  }
  SyncFolderOf(name);
  return "";
}

std::string AppendToFile(const std::string& name, const std::string& text)
{
  // Opened as it is, or made new when missing; never through a link, never blocking on a pipe.
  const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = open(name.c_str(), flags);
  const bool existed = fd >= 0 || errno != ENOENT;
  if(!existed)
    fd = open(name.c_str(), flags | O_CREAT | O_EXCL, NewFileMode);
  struct stat before;
  if(fd < 0)
  {
    // A link (ELOOP) or a pipe without a reader (ENXIO) is said as what it is.
    const int error = errno;
    const std::string refused = lstat(name.c_str(), &before) == 0 ? WhyNotWritten(name, before, "added to") : "";
    return refused.empty() ? Failure(name, error) : refused;
  }
  std::string refused = fstat(fd, &before) == 0 ? WhyNotWritten(name, before, "added to") : Failure(name, errno);
  if(!refused.empty())
  {
    close(fd);
    return refused;
  }
  const int error = WriteAll(fd, text) && fsync(fd) == 0 ? 0 : errno;
  // Cut back to where it ended, so that the next record does not follow a torn one.
  if(error != 0 && ftruncate(fd, before.st_size) == 0)
    fsync(fd);
  close(fd);
  if(error == 0)
    return "";
  if(!existed)
    unlink(name.c_str());
  return Failure(name, error);
}

} // namespace xIo
