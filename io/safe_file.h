#ifndef VARNOK_IO_SAFE_FILE_H
#define VARNOK_IO_SAFE_FILE_H

#include <string>

namespace xIo
{

// Writes of the player's files that either complete or leave the file as it was: a disk
// that fills up, a folder that cannot be written or a power cut must not tear a saved game
// or the record of finished games. A file without write permission is one the player chose
// to keep as it is, and is not written, whoever runs the game. Each returns an empty text
// on success, otherwise why it failed, worded for the player and naming the file.

// Puts the text in place of the file's contents (or in a new file).
std::string ReplaceFile(const std::string& name, const std::string& text);
// Adds the text at the end of the file, which is made when missing.
std::string AppendToFile(const std::string& name, const std::string& text);

} // namespace xIo

#endif
