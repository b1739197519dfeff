/*
 * Moves the process into a fresh folder under /tmp before a test, then moves it back and deletes
 * the folder. The working folder and the environment belong to the whole process, so two such
 * tests can't run at once in threads of one process.
 */
#ifndef VARNOK_TESTS_IO_SCRATCH_FOLDER_H
#define VARNOK_TESTS_IO_SCRATCH_FOLDER_H

// A new empty working folder for one test, and the user's folders in the environment (HOME,
// XDG_DATA_HOME) put back afterwards.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class ScratchFolder : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    root = cwd;
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, copied to dir
    // only afterwards.
    char scratch[] = "/tmp/varnok-test-XXXXXX";
    ASSERT_NE(mkdtemp(scratch), nullptr);
    dir = scratch;
    ASSERT_EQ(chdir(dir.c_str()), 0);
    for(const char* name : { "HOME", "XDG_DATA_HOME" })
    {
      const char* value = std::getenv(name);
      // The flag tells an unset variable from one set to "", which TearDown must restore
      // differently.
      environment.push_back({ name, value ? value : "", value != nullptr });
    }
  }

  void TearDown() override
  {
    for(const auto& variable : environment)
    {
      if(variable.set)
        setenv(variable.name, variable.value.c_str(), 1);
      else
        unsetenv(variable.name);
    }
    // Leaves the folder before it is deleted.
    EXPECT_EQ(chdir(root.c_str()), 0);
    EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
  }

  static void Write(const std::string& name, const std::string& text)
  {
    // The temporary stream is flushed and closed at the end of the statement, so the text can be
    // read at once.
    std::ofstream(name, std::ios::binary) << text;
  }

  static std::string Read(const std::string& name)
  {
    // A file that can't be opened reads as "".
    std::ostringstream text;
    text << std::ifstream(name, std::ios::binary).rdbuf();
    return text.str();
  }

  std::string root;
  std::string dir;

private:
  struct Variable
  {
    const char* name;
    std::string value;
    bool set;
  };
  std::vector<Variable> environment;
};

#endif
