/*
 * Finds a data file by trying the name as given, then climbing from the running program's folder
 * towards the root, and returns the first path that is a readable regular file.
 */
#include "engine/platform/data_location.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where an installed program keeps its data, below the installation prefix.
const char* const InstalledDataFolder = "share/varnok-chess/";

}  // namespace

bool is_readable_file(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

std::string program_folder() {
  char path[4096];
  // readlink writes no terminating zero, so the string below is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0)
    return std::string();
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

std::string find_data_file(const std::string& name) {
  if (is_readable_file(name))
    return name;
  // From /usr/bin the next folder is /usr, then the empty string, which ends the climb.
  for (std::string folder = program_folder(); !folder.empty(); folder = folder.substr(0, folder.rfind('/'))) {
    for (const std::string& candidate : {folder + "/" + name, folder + "/" + InstalledDataFolder + name})
      if (is_readable_file(candidate))
        return candidate;
  }
  return std::string();
}
