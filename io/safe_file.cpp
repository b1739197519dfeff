#include "io/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace xIo
{

namespace
{

const mode_t NewFileMode = 0644;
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

} // namespace

std::string ReplaceFile(const std::string& name, const std::string& text)
{
  struct stat old;
  const bool existed = stat(name.c_str(), &old) == 0;
  if(existed && (old.st_mode & AnyWrite) == 0)
    return name + " is read-only, so it was not replaced";
  // Written beside the file and renamed over it: until the rename the old file is whole.
  const std::string temporary = name + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, existed ? old.st_mode & 07777 : NewFileMode);
  if(fd < 0)
    return Failure(temporary, errno);
  int error = WriteDurably(fd, text);
  if(error == 0 && std::rename(temporary.c_str(), name.c_str()) != 0)
    error = errno;
  if(error != 0)
  {
    std::remove(temporary.c_str());
    return Failure(name, error);
  }
  SyncFolderOf(name);
  return "";
}

std::string AppendToFile(const std::string& name, const std::string& text)
{
  struct stat old;
  const bool existed = stat(name.c_str(), &old) == 0;
  if(existed && (old.st_mode & AnyWrite) == 0)
    return name + " is read-only, so nothing was added to it";
  const int fd = open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT, NewFileMode);
  if(fd < 0)
    return Failure(name, errno);
  struct stat before;
  if(fstat(fd, &before) != 0)
  {
    const int error = errno;
    close(fd);
    return Failure(name, error);
  }
  const int error = WriteAll(fd, text) && fsync(fd) == 0 ? 0 : errno;
  // Cut back to where it ended, so that the next record does not follow a torn one.
  if(error != 0 && ftruncate(fd, before.st_size) == 0)
    fsync(fd);
  close(fd);
  if(error == 0)
    return "";
  if(!existed)
    std::remove(name.c_str());
  return Failure(name, error);
}

} // namespace xIo
