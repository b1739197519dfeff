/*
 * Checks that AppendToFile and ReplaceFile either finish a write or leave the old file untouched.
 * Both return an empty string on success and a message naming the trouble otherwise, so the tests
 * compare with "" or search the message for its telling part. The fixture makes a scratch folder
 * the working folder first, which is why bare names such as "record" are enough.
 */
#include <gtest/gtest.h>

#include <glob.h>
#include <sys/stat.h>

#include <string>

#include "io/safe_file.h"
#include "tests/io/file_size_limit.h"
#include "tests/io/scratch_folder.h"

namespace
{

using SafeFile = ScratchFolder;

// Six bytes short of 4096: with the limit of Old.size() + 6 used below, an append can start but
// can't finish.
const std::string Old(4090, 'o');

// Keeps the permission bits and drops the file type. A failed stat also gives 0, so a missing file
// never matches the modes expected here.
mode_t ModeOf(const std::string& name)
{
  struct stat info;
  return stat(name.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool Exists(const std::string& name)
{
  struct stat info;
  return stat(name.c_str(), &info) == 0;
}

// Whether any temporary of the file is left beside it.
bool TemporaryLeft(const std::string& name)
{
  glob_t found;
  const bool any = glob((name + ".tmp*").c_str(), 0, nullptr, &found) == 0;
  globfree(&found);
  return any;
}

TEST_F(SafeFile, WritesThatFitComplete)
{
  EXPECT_EQ(xIo::AppendToFile("record", "one\n"), "");
  EXPECT_EQ(xIo::AppendToFile("record", "two\n"), "");
  EXPECT_EQ(Read("record"), "one\ntwo\n");
  EXPECT_EQ(xIo::ReplaceFile("saved", "first"), "");
  EXPECT_EQ(xIo::ReplaceFile("saved", "second"), "");
  EXPECT_EQ(Read("saved"), "second");
  EXPECT_FALSE(TemporaryLeft("saved"));
  EXPECT_EQ(ModeOf("saved"), 0600u) << "a new saved game is the player's alone";
}

// The disk fills up part-way through: the file is as it was, and the reply says why.
TEST_F(SafeFile, AFullDiskLeavesTheFileAsItWas)
{
  Write("record", Old);
  Write("saved", Old);
  {
    // Lives only in this block, so it is gone before the files are read back.
    const FileSizeLimit full(Old.size() + 6);
    const std::string more(100, 'n');
    // 4090 + 100 = 4190 bytes against a limit of 4096: some of the text may fit, and none of it
    // may stay.
    EXPECT_NE(xIo::AppendToFile("record", more).find("record: File too large"), std::string::npos);
    EXPECT_NE(xIo::ReplaceFile("saved", Old + more).find("saved: File too large"), std::string::npos);
    EXPECT_NE(xIo::AppendToFile("new record", std::string(5000, 'n')), "");
  }
  EXPECT_EQ(Read("record"), Old);
  EXPECT_EQ(Read("saved"), Old);
  EXPECT_FALSE(TemporaryLeft("saved"));
  EXPECT_FALSE(Exists("new record")) << "a file made for a write that failed is not left behind";
}

TEST_F(SafeFile, AReadOnlyFileIsNotWritten)
{
  for(const auto write : { xIo::AppendToFile, xIo::ReplaceFile })
  {
    Write("kept", Old);
    ASSERT_EQ(chmod("kept", 0444), 0);
    EXPECT_NE(write("kept", "new").find("kept is read-only"), std::string::npos);
    EXPECT_EQ(Read("kept"), Old);
    EXPECT_EQ(ModeOf("kept"), 0444u);
    // The next round writes "kept" again, and an ofstream can't normally open a 0444 file for
    // writing.
    std::remove("kept");
  }
}

TEST_F(SafeFile, AMissingFolderIsNamed)
{
  for(const auto write : { xIo::AppendToFile, xIo::ReplaceFile })
    EXPECT_NE(write("no such folder/file", "text").find("No such file or directory"), std::string::npos);
}

TEST_F(SafeFile, ReplacingKeepsThePermissionsThePlayerGave)
{
  Write("saved", Old);
  ASSERT_EQ(chmod("saved", 0600), 0);
  EXPECT_EQ(xIo::ReplaceFile("saved", "new"), "");
  EXPECT_EQ(ModeOf("saved"), 0600u);
}

} // namespace
