#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "io/folder_lock.h"
#include "tests/io/scratch_folder.h"

// One running game per player folder, whether the other copy is another process or another
// game controller of this one.
namespace
{

using FolderLock = ScratchFolder;
using xIo::eFolderLock;

TEST_F(FolderLock, OneHolderAtATimeUntilItEnds)
{
  auto first = std::make_unique<eFolderLock>();
  EXPECT_EQ(first->Take("lock"), eFolderLock::Held);
  EXPECT_EQ(first->Take("lock"), eFolderLock::Held) << "kept";
  eFolderLock second;
  EXPECT_EQ(second.Take("lock"), eFolderLock::HeldByOther);
  first.reset();
  EXPECT_EQ(second.Take("lock"), eFolderLock::Held);
  eFolderLock nowhere;
  EXPECT_EQ(nowhere.Take("no such folder/lock"), eFolderLock::NoLockFile);
}

TEST_F(FolderLock, AnotherProcessIsExcludedUntilItExits)
{
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if(child == 0)
  {
    eFolderLock lock;
    const char held = lock.Take("lock") == eFolderLock::Held ? 'y' : 'n';
    char go;
    if(write(ready[1], &held, 1) != 1 || read(done[0], &go, 1) != 1)
      _exit(1);
    _exit(0); // without a word: the system lets go of the lock
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  eFolderLock lock;
  EXPECT_EQ(lock.Take("lock"), eFolderLock::HeldByOther);
  ASSERT_EQ(write(done[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(lock.Take("lock"), eFolderLock::Held);
  for(const int fd : { ready[0], ready[1], done[0], done[1] })
    close(fd);
}

} // namespace
