/*
 * Puts fuzz input into files under one temporary directory per process, aborting on failure.
 */
#include "fuzz/scratch_file.h"

#include <stdlib.h>

#include <cstdio>

#include "fuzz/fuzz_check.h"

std::string scratch_directory()
{
  static const std::string directory = [] {
    // mkdtemp overwrites the six X's in place, so the array must be writable.
    char name[] = "/tmp/varnok-fuzz-XXXXXX";
    FUZZ_CHECK(mkdtemp(name) != nullptr);
    return std::string(name);
  }();
  return directory;
}

std::string write_scratch_file(const std::string& name, const uint8_t* data, size_t size)
{
  const std::string path = scratch_directory() + "/" + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  FUZZ_CHECK(file != nullptr);
  FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, file) == size);
  // Buffered write errors may surface only here.
  FUZZ_CHECK(std::fclose(file) == 0);
  return path;
}
