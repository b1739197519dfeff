#ifndef VARNOK_FUZZ_SCRATCH_FILE_H
#define VARNOK_FUZZ_SCRATCH_FILE_H

#include <cstddef>
#include <cstdint>
#include <string>

// Targets whose input is a file get their bytes written here: one private
// directory per process, made on first use.
std::string scratch_directory();
// Writes the bytes to `name` inside the scratch directory and returns its path.
std::string write_scratch_file(const std::string& name, const uint8_t* data, size_t size);

#endif
