// Runs a fuzz target over saved inputs without libFuzzer, so that every build
// (gcc, sanitizers, 32-bit) replays the seed corpus and the inputs that once failed.
// Usage: <target> <file or directory>...

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace
{

// Directories are walked in name order so a replay is the same every time.
void collect(const std::string& path, std::vector<std::string>& files)
{
  struct stat info;
  if(stat(path.c_str(), &info) != 0)
    return;
  if(!S_ISDIR(info.st_mode))
  {
    files.push_back(path);
    return;
  }
  DIR* dir = opendir(path.c_str());
  if(!dir)
    return;
  std::vector<std::string> names;
  while(const dirent* entry = readdir(dir))
    if(entry->d_name[0] != '.')
      names.push_back(entry->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  for(const std::string& name : names)
    collect(path + "/" + name, files);
}

} // namespace

int main(int argc, char** argv)
{
  LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::string> files;
  for(int i = 1; i < argc; ++i)
    collect(argv[i], files);
  for(const std::string& file : files)
  {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("replayed %zu inputs\n", files.size());
  return files.empty() ? 1 : 0;
}
