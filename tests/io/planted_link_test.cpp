#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "io/safe_file.h"
#include "tests/io/scratch_folder.h"

// Whoever plants a link among the player's files gets no write through it: the link's target
// stays as it was, byte for byte, and the reply names the file.
namespace
{

using PlantedLink = ScratchFolder;

const std::string Target = "target";
const std::string TargetText = "root:x:0:0:root:/root:/bin/bash\n";
// More than the names a run of this test gives its temporaries.
const int PlantedTemporaries = 50;

bool IsLink(const std::string& name)
{
  struct stat info;
  return lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool IsRegular(const std::string& name)
{
  struct stat info;
  return lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

TEST_F(PlantedLink, AtTheTemporarysNamesIsPassedBy)
{
  Write(Target, TargetText);
  ASSERT_EQ(symlink(Target.c_str(), "saved.tmp"), 0) << "the name temporaries once had";
  for(int serial = 1; serial <= PlantedTemporaries; ++serial)
  {
    const std::string name = "saved.tmp-" + std::to_string(getpid()) + "-" + std::to_string(serial);
    ASSERT_EQ(symlink(Target.c_str(), name.c_str()), 0);
  }
  Write("saved", "old");
  ASSERT_EQ(xIo::ReplaceFile("saved", "new"), "");
  EXPECT_EQ(Read("saved"), "new");
  EXPECT_TRUE(IsRegular("saved"));
  EXPECT_EQ(Read(Target), TargetText);
  EXPECT_TRUE(IsLink("saved.tmp"));
}

TEST_F(PlantedLink, AsThePlayersFileIsRefusedByName)
{
  const struct
  {
    const char* what;
    std::string (*write)(const std::string&, const std::string&);
    const char* linkTo;
  } cases[] = {
    { "the saved game", xIo::ReplaceFile, "target" },
    { "the record", xIo::AppendToFile, "target" },
    { "a record whose link leads nowhere", xIo::AppendToFile, "nowhere" },
    { "a saved game whose link leads nowhere", xIo::ReplaceFile, "nowhere" },
  };
  for(const auto& c : cases)
  {
    Write(Target, TargetText);
    ASSERT_EQ(symlink(c.linkTo, "file"), 0);
    EXPECT_NE(c.write("file", "game").find("file is a symbolic link"), std::string::npos) << c.what;
    EXPECT_EQ(Read(Target), TargetText) << c.what;
    EXPECT_TRUE(IsLink("file")) << c.what;
    EXPECT_FALSE(IsRegular("nowhere")) << c.what << ": nothing made at the link's end";
    ASSERT_EQ(unlink("file"), 0);
  }
}

TEST_F(PlantedLink, NoRegularFileIsNamedAsWhatItIs)
{
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  ASSERT_EQ(mkdir("folder", 0700), 0);
  // Without a reader, a pipe opened for writing would block; it is refused at once.
  EXPECT_NE(xIo::AppendToFile("pipe", "game").find("pipe is a named pipe"), std::string::npos);
  EXPECT_NE(xIo::ReplaceFile("pipe", "game").find("pipe is a named pipe"), std::string::npos);
  EXPECT_NE(xIo::AppendToFile("folder", "game").find("folder is a folder"), std::string::npos);
  EXPECT_NE(xIo::ReplaceFile("folder", "game").find("folder is a folder"), std::string::npos);
}

} // namespace
