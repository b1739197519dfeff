#include "io/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io/file_kind.h"

namespace xIo
{

namespace
{

// Up to `size` bytes from `offset` on into text; false with errno set on a failed read.
bool ReadAt(int fd, off_t offset, size_t size, std::string& text)
{
  text.resize(size);
  size_t done = 0;
  while(done < size)
  {
    const ssize_t n = pread(fd, &text[done], size - done, offset + off_t(done));
    if(n < 0 && errno == EINTR)
      continue;
    if(n < 0)
      return false;
    if(n == 0)
      break; // the file shrank meanwhile
    done += size_t(n);
  }
  text.resize(done);
  return true;
}

} // namespace

eFileText ReadFileText(const std::string& name, size_t cap, eFilePart part)
{
  eFileText file;
  // Non-blocking, so that a named pipe without a writer does not hold the game in open.
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if(fd < 0)
  {
    // A folder on the way that is a file holds no file either.
    file.missing = errno == ENOENT || errno == ENOTDIR;
    if(!file.missing)
      file.error = std::strerror(errno);
    return file;
  }
  struct stat info;
  if(fstat(fd, &info) != 0)
    file.error = std::strerror(errno);
  else if(!S_ISREG(info.st_mode))
    file.error = "it is " + KindOfFile(info.st_mode) + ", not a regular file";
  else
  {
    // Compared as the file offset it is: a 32-bit size_t would wrap on a sparse file of 4 GB.
    file.cut = info.st_size > off_t(cap);
    const bool fromEnd = file.cut && part == eFilePart::End;
    // One byte more than fstat gave shows a file that grew past the cap meanwhile.
    const size_t wanted = fromEnd ? cap : (file.cut ? cap : size_t(info.st_size)) + 1;
    if(!ReadAt(fd, fromEnd ? info.st_size - off_t(cap) : 0, wanted, file.text))
      file.error = std::strerror(errno);
    else if(!fromEnd && file.text.size() > cap)
      file.cut = true;
  }
  close(fd);
  if(!file.error.empty())
    file.text.clear();
  return file;
}

} // namespace xIo
