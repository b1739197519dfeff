/*
 * Runs ParseOptions over tables of argument lists and checks what comes back. Each row gives the
 * arguments after the program name; the loop puts a name in front, parses into a fresh eAppOptions
 * and compares the return value. Option fields are compared just for accepted rows, so what a
 * refused command line leaves in them is not pinned down. The first table also fixes the error
 * texts, the second the action picked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

TEST(AppOptions, ScaleAndReviewFromTheCommandLine)
{
  const struct
  {
    std::vector<const char*> arguments;
    bool accepted;
    int scale;
    // True in the accepted rows that give --scale, even for --scale 1, so a chosen 1 can be told
    // from the default 1.
    bool pointer;
    const char* error;
    const char* review; // the file to review; none when null
  } cases[] = {
    { {}, true, 1, false, "", nullptr },
    { { "--scale", "2" }, true, 2, true, "", nullptr },
    { { "--scale", "1" }, true, 1, true, "", nullptr },
    { { "--scale", "8" }, true, 8, true, "", nullptr },
    { { "--scale", "0" }, false, 1, false, "--scale needs a whole number from 1 to 8", nullptr },
    { { "--scale", "9" }, false, 1, false, "--scale needs a whole number from 1 to 8", nullptr },
    { { "--scale", "2x" }, false, 1, false, "--scale needs a whole number from 1 to 8", nullptr },
    { { "--scale" }, false, 1, false, "--scale needs a whole number from 1 to 8", nullptr },
    { { "-s", "2" }, false, 1, false, "unknown argument \"-s\"", nullptr },
    { { "--review", "games.pgn" }, true, 1, false, "", "games.pgn" },
    { { "--scale", "2", "--review", "a.pgn" }, true, 2, true, "", "a.pgn" },
    { { "--review" }, false, 1, false, "--review needs a PGN file", nullptr },
    { { "--review", "" }, false, 1, false, "--review needs a PGN file", nullptr },
  };
  for(const auto& c : cases)
  {
    // The program name sits at index 0 as in main, so { "--scale", "2" } gives a count of 3. No
    // null pointer follows the last argument, so the parser has to stop by the count.
    std::vector<const char*> argv = { "varnok-chess" };
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    eAppOptions options;
    std::string error;
    EXPECT_EQ(ParseOptions(int(argv.size()), argv.data(), options, error), c.accepted) << argv.size();
    EXPECT_EQ(error, c.error);
    if(c.accepted)
    {
      EXPECT_EQ(options.scale, c.scale);
      EXPECT_EQ(options.pointer, c.pointer);
      // A null review means no file was asked for; it is turned into a text first, since a
      // std::string must not be compared with a null pointer.
      EXPECT_EQ(options.review, c.review ? c.review : "");
    }
  }
}

TEST(AppOptions, HelpAndVersionOnlyPrint)
{
  const struct
  {
    std::vector<const char*> arguments;
    bool accepted;
    // Filler in the refused rows, where it is not compared. Help wins over version in either
    // order.
    eAppOptions::eAction action;
  } cases[] = {
    { {}, true, eAppOptions::Play },
    { { "--help" }, true, eAppOptions::PrintHelp },
    { { "-h" }, true, eAppOptions::PrintHelp },
    { { "--version" }, true, eAppOptions::PrintVersion },
    { { "-v" }, true, eAppOptions::PrintVersion },
    { { "--version", "--help" }, true, eAppOptions::PrintHelp },
    { { "-h", "-v" }, true, eAppOptions::PrintHelp },
    { { "--scale", "2", "--version" }, true, eAppOptions::PrintVersion },
    // A bad argument is an error whatever else is asked for.
    { { "--help", "--scale", "0" }, false, eAppOptions::Play },
    { { "--version", "-x" }, false, eAppOptions::Play },
    { { "-help" }, false, eAppOptions::Play },
  };
  for(const auto& c : cases)
  {
    std::vector<const char*> argv = { "varnok-chess" };
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::string words;
    for(const char* word : c.arguments)
      words += std::string(" ") + word;
    eAppOptions options;
    std::string error;
    EXPECT_EQ(ParseOptions(int(argv.size()), argv.data(), options, error), c.accepted) << words;
    if(c.accepted)
    {
      EXPECT_EQ(options.action, c.action) << words;
    }
  }
}
