#ifndef VARNOK_IO_FOLDER_LOCK_H
#define VARNOK_IO_FOLDER_LOCK_H

#include <string>

namespace xIo
{

// One running game per player folder: the copy that holds the lock on the folder's lock file
// may write the player's files; another copy must leave them alone. The lock lasts while the
// object does (or the process: the system lets go of it however the program ends).
class eFolderLock
{
public:
  enum eState
  {
    Held,        // this copy has the folder
    HeldByOther, // another copy of the game has it
    NoLockFile   // the lock file cannot be made (the folder cannot be written): nobody can write there
  };

  eFolderLock() = default;
  ~eFolderLock();
  eFolderLock(const eFolderLock&) = delete;
  eFolderLock& operator=(const eFolderLock&) = delete;

  // Tries once, without waiting, on the lock file of that name; a lock already held is kept.
  eState Take(const std::string& lockFile);

private:
  int fd = -1;
};

} // namespace xIo

#endif
