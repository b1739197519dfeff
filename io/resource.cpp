#include "io/resource.h"

#include <sys/stat.h>

#include "engine/platform/data_location.h"

namespace xIo
{

const std::string resource_path;
std::string resource;

namespace
{

bool IsFolder(const std::string& path)
{
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

const char* Resource(const char* name)
{
  resource = resource_path + name;
  // A data folder below the working folder is the game's, complete or not: a picture missing
  // there is reported missing. Only without one is the file looked for beside the program.
  if(IsFolder(resource.substr(0, resource.find('/'))))
    return resource.c_str();
  const std::string found = find_data_file(resource);
  if(!found.empty())
    resource = found;
  return resource.c_str();
}

} // namespace xIo
