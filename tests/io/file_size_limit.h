#ifndef VARNOK_TESTS_IO_FILE_SIZE_LIMIT_H
#define VARNOK_TESTS_IO_FILE_SIZE_LIMIT_H

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of the process may grow beyond the given size: a write past it
// fails as on a full disk (with EFBIG rather than ENOSPC), after writing what fits.
class FileSizeLimit
{
public:
  explicit FileSizeLimit(rlim_t bytes)
  {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit()
  {
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit old;
};

#endif
