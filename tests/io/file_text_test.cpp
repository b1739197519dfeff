#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "io/file_text.h"
#include "tests/io/scratch_folder.h"

// The player's files are read only as regular files and never beyond their cap, whatever
// stands under their name.
namespace
{

using FileText = ScratchFolder;

const size_t Cap = 1000;

TEST_F(FileText, OnlyARegularFileIsReadAndOtherKindsAreNamed)
{
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  ASSERT_EQ(mkdir("folder", 0700), 0);
  ASSERT_EQ(symlink("/dev/zero", "zeros"), 0);
  const struct
  {
    const char* name;
    const char* error;
  } cases[] = {
    { "pipe", "it is a named pipe, not a regular file" }, // no writer: an open that blocked would hang
    { "folder", "it is a folder, not a regular file" },
    { "zeros", "it is a device, not a regular file" }, // endless
  };
  for(const auto& c : cases)
    for(const xIo::eFilePart part : { xIo::eFilePart::Start, xIo::eFilePart::End })
    {
      const xIo::eFileText file = xIo::ReadFileText(c.name, Cap, part);
      EXPECT_EQ(file.error, c.error) << c.name;
      EXPECT_FALSE(file.missing) << c.name;
      EXPECT_EQ(file.text, "") << c.name;
    }
  const xIo::eFileText none = xIo::ReadFileText("none", Cap, xIo::eFilePart::Start);
  EXPECT_TRUE(none.missing);
  EXPECT_EQ(none.error, "");
}

TEST_F(FileText, AFileOverTheCapGivesItsStartOrItsEnd)
{
  const std::string end = "the newest game\n";
  // Sparse: 4 GB of nothing, then the end; a 32-bit size would wrap at this size.
  const int fd = open("huge", O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, end.data(), end.size(), off_t(4) << 30), ssize_t(end.size()));
  close(fd);
  const xIo::eFileText tail = xIo::ReadFileText("huge", Cap, xIo::eFilePart::End);
  EXPECT_TRUE(tail.cut);
  ASSERT_EQ(tail.text.size(), Cap);
  EXPECT_EQ(tail.text.substr(Cap - end.size()), end);
  const xIo::eFileText head = xIo::ReadFileText("huge", Cap, xIo::eFilePart::Start);
  EXPECT_TRUE(head.cut);
  EXPECT_EQ(head.text, std::string(Cap + 1, '\0')) << "one byte past the cap shows it is larger";

  for(const size_t size : { Cap - 1, Cap })
  {
    Write("small", std::string(size, 's'));
    for(const xIo::eFilePart part : { xIo::eFilePart::Start, xIo::eFilePart::End })
    {
      const xIo::eFileText file = xIo::ReadFileText("small", Cap, part);
      EXPECT_FALSE(file.cut) << size;
      EXPECT_EQ(file.text, std::string(size, 's'));
    }
  }
}

} // namespace
