#ifndef VARNOK_IO_FILE_TEXT_H
#define VARNOK_IO_FILE_TEXT_H

#include <cstddef>
#include <string>

namespace xIo
{

// A player's file read with a bound on memory and time: only a regular file is read (a named
// pipe would block, a device never ends), and never more than the cap asks for.
struct eFileText
{
  std::string text;
  bool missing = false; // there is no such file: nothing to read, nothing wrong
  bool cut = false;     // the file is larger than the cap: the text is only part of it
  // Why it could not be read, for the caller to say with the file's name ("it is a folder,
  // not a regular file", "Permission denied"); empty otherwise.
  std::string error;
};

// Which part of a file larger than the cap is read.
enum class eFilePart
{
  Start, // its first cap + 1 bytes, enough to see that it is larger
  End    // its last cap bytes: the newest part of a file that grows at its end
};

eFileText ReadFileText(const std::string& name, size_t cap, eFilePart part);

} // namespace xIo

#endif
