#include "io/resource.h"

namespace xIo
{

const std::string resource_path;
std::string resource;

const char* Resource(const char* name)
{
  resource = resource_path + name;
  return resource.c_str();
}

} // namespace xIo
