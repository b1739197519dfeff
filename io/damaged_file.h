#ifndef VARNOK_IO_DAMAGED_FILE_H
#define VARNOK_IO_DAMAGED_FILE_H

#include <string>

namespace xIo
{

// A player's file the game could not read is set aside whole before anything the game writes
// takes its place: the player loses nothing and can mend or mail it.
struct eSetAside
{
  std::string kept;  // where the file now is
  std::string error; // why it could not be moved, empty when it was; then it is left as it was
};

// Renames the file to "<name>.bad", or "<name>.bad.2" and on when earlier damaged copies are
// there, so that those stay too.
eSetAside SetAsideDamaged(const std::string& name);

} // namespace xIo

#endif
