#include "io/damaged_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace xIo
{

namespace
{

const char* const DamagedCopySuffix = ".bad";
// Past this many damaged copies the last name is reused rather than searching on.
const int MaxDamagedCopies = 1000;

bool Exists(const std::string& name)
{
  struct stat info;
  return stat(name.c_str(), &info) == 0;
}

} // namespace

eSetAside SetAsideDamaged(const std::string& name)
{
  eSetAside result;
  result.kept = name + DamagedCopySuffix;
  for(int n = 2; Exists(result.kept) && n < MaxDamagedCopies; ++n)
    result.kept = name + DamagedCopySuffix + "." + std::to_string(n);
  if(std::rename(name.c_str(), result.kept.c_str()) != 0)
    result.error = std::strerror(errno);
  return result;
}

} // namespace xIo
