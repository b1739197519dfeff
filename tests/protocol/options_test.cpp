/*
 * Drives the UCI channel's option commands inside the test process, one command string at a time,
 * and compares the exact reply with the values the option getters then return. The fixture
 * initialises the options before each test, but the rows of a table within a test share one state
 * and run in order, so a later row may rely on what an earlier one set. Two rule sets are covered.
 * By default a refused value gets no reply at all, while after use_desktop_options() and with
 * uciConventions on, numbers are clamped and refusals are answered with info strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/platform.h"
#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"
#include "engine/protocol/ucioption.h"
#include "engine/search/search_options.h"

namespace {

class Options : public ::testing::Test {
protected:
  // The options are reached through free functions, not through a member of the fixture, so a new
  // fixture object alone would not reset them. Without this call a Hash of 16 left by one test
  // would break another that expects the default 4.
  void SetUp() override {
    Application::initialize();
    init_uci_options();
  }
  std::string run(const std::string& line) { return channel.Execute(line); }
  UCI_Command channel;
};

// Hash runs from 4 to 16 here, so 3, 17 and "abc" leave it at 4 and only 16 gets in. The last row
// has the word "value" with nothing after it and must keep that 16, so it has to stay behind the
// row that sets it.
TEST_F(Options, SetoptionAcceptsOnlyValuesInRange) {
  const struct {
    const char* line;
    const char* option;
    const char* expected;
  } cases[] = {
      {"setoption name Hash value 3", "Hash", "4"},
      {"setoption name Hash value 17", "Hash", "4"},
      {"setoption name Hash value abc", "Hash", "4"},
      {"setoption name Hash value 16", "Hash", "16"},
      {"setoption name Ponder value yes", "Ponder", "1"},
      {"setoption name Ponder value false", "Ponder", "0"},
      {"setoption name Book File value true", "Book File", "1"},
      {"setoption name Threads value 2", "Threads", "1"},
      {"setoption name Search Log Filename value my log.txt", "Search Log Filename", "my log.txt"},
      {"setoption name Hash value", "Hash", "16"},
  };
  // Accepted and refused values both get an empty reply, so only the getter tells them apart.
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.line), "") << c.line;
    EXPECT_EQ(get_option_value_string(c.option), c.expected) << c.line;
  }
}

TEST_F(Options, ButtonsAreReleasedWhenNoticed) {
  EXPECT_EQ(run("setoption name Clear Hash"), "");
  // Reading a press also clears it: the first call returns true, the second false.
  EXPECT_TRUE(button_was_pressed("Clear Hash"));
  EXPECT_FALSE(button_was_pressed("Clear Hash"));
  // A value-less "setoption" on any name presses it as a button.
  EXPECT_EQ(run("setoption name Hash"), "");
  EXPECT_EQ(get_option_value_int("Hash"), 4);
}

// Names are matched with their case here, so "hash" is unknown although "Hash" exists. A name may
// hold blanks and is reported whole.
TEST_F(Options, UnknownNamesAreReportedAndReadsAreNeutral) {
  EXPECT_EQ(run("setoption name Nonsense value 3"), "No such option: Nonsense\n");
  EXPECT_EQ(run("setoption name No Such Thing"), "No such option: No Such Thing\n");
  EXPECT_EQ(run("setoption name hash value 8"), "No such option: hash\n");
  EXPECT_EQ(run("setoption"), "");
  EXPECT_EQ(run("setoption value 3"), "");
  EXPECT_EQ(run("setoption name"), "");
  // The trailing blank matters: with it the name is empty and gets reported, without it the
  // command is ignored in silence.
  EXPECT_EQ(run("setoption name "), "No such option: \n");
  EXPECT_FALSE(get_option_value_bool("Nonsense"));
  EXPECT_EQ(get_option_value_int("Nonsense"), 0);
  EXPECT_EQ(get_option_value_string("Nonsense"), "");
  EXPECT_EQ(get_option_value_int("Space"), 100);
}

TEST_F(Options, UciListsIdentityOptionsAndUciok) {
  const std::string reply = run("uci");
  const std::string head = "id name Quillfern " VARNOK_VERSION "\nid author Ostrand\n\n";
  // An assertion that ends the test, because the next check cuts the reply at head.size().
  ASSERT_EQ(reply.substr(0, head.size()), head);
  EXPECT_EQ(reply.substr(head.size(), reply.find('\n', head.size()) - head.size()),
            "option name Use Search Log type check default false");
  // The leading newline ties the match to the start of a line, and the two joined lines prove that
  // Clear Hash directly follows Hash.
  EXPECT_NE(reply.find("\noption name Hash type spin default 4 min 4 max 16\n"
                       "option name Clear Hash type button\n"),
            std::string::npos);
  EXPECT_NE(reply.find("\noption name Threads type spin default 1 min 1 max 1\n"), std::string::npos);
  EXPECT_NE(reply.find("\noption name Book File type string default res/book/performance.bin\n"),
            std::string::npos);
  int optionLines = 0;
  for (std::size_t at = reply.find("option name "); at != std::string::npos;
       at = reply.find("option name ", at + 1))
    optionLines++;
  EXPECT_EQ(optionLines, 37);
  const std::string tail = "option name UCI_AnalyseMode type check default false\nuciok\n";
  EXPECT_EQ(reply.substr(reply.size() - tail.size()), tail);
}

// The standalone program's channel: names in any case, numbers clamped into range and
// every refusal said in an info string.
TEST_F(Options, DesktopChannelMatchesNamesInAnyCaseAndClampsNumbers) {
  use_desktop_options();
  channel.uciConventions = true;
  // Replies use the option's own spelling, so "ponder" is answered as "Ponder". The refused "abc"
  // expects the 4 to which -3 was clamped in an earlier row.
  const struct {
    const char* line;
    const char* reply;
    const char* option;
    const char* expected;
  } cases[] = {
      {"setoption name multipv value 2", "", "MultiPV", "2"},
      {"setoption name HASH value 64", "", "Hash", "64"},
      {"setoption name Hash value 4096", "", "Hash", "4096"},
      {"setoption name Hash value 99999", "info string Hash value 99999 is out of range, set to 4096\n", "Hash",
       "4096"},
      {"setoption name Hash value -3", "info string Hash value -3 is out of range, set to 4\n", "Hash", "4"},
      {"setoption name MultiPV value 99999999999999999999",
       "info string MultiPV value 99999999999999999999 is out of range, set to 500\n", "MultiPV", "500"},
      {"setoption name Hash value abc", "info string Hash value abc refused\n", "Hash", "4"},
      {"setoption name ponder value yes", "info string Ponder value yes refused\n", "Ponder", "1"},
      {"setoption name uci_chess960 value true", "", "UCI_Chess960", "1"},
      {"setoption name clear hash", "", "Clear Hash", "1"},
      {"setoption name Nonsense value 1", "info string No such option: Nonsense\n", "Nonsense", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.line), c.reply) << c.line;
    EXPECT_EQ(get_option_value_string(c.option), c.expected) << c.line;
  }
}

// The game's 37 options keep their listing; the program's own come after them. Threads
// keeps its place with the machine's thread count as its bound.
TEST_F(Options, DesktopListingKeepsTheGamesOrder) {
  // Taken before use_desktop_options(), which changes what "uci" lists.
  std::string game = run("uci");
  const std::string gameThreads = "option name Threads type spin default 1 min 1 max 1\n";
  const std::size_t threadsAt = game.find(gameThreads);
  ASSERT_NE(threadsAt, std::string::npos);
  game.replace(threadsAt, gameThreads.size(),
               "option name Threads type spin default 1 min 1 max " +
                   std::to_string(std::min(hardware_threads(), MaxSearchThreads)) + "\n");
  use_desktop_options();
  channel.uciConventions = true;
  const std::string desktop = run("uci");
  const std::string gameHash = "option name Hash type spin default 4 min 4 max 16\n";
  const std::string desktopHash = "option name Hash type spin default 4 min 4 max 4096\n";
  // Looked up after the replacement above, which may change the length of the text.
  const std::size_t at = game.find(gameHash);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(desktop.substr(0, at), game.substr(0, at));
  EXPECT_EQ(desktop.compare(at, desktopHash.size(), desktopHash), 0);
  // The 6 is the length of "uciok\n". It is cut off because the desktop listing has more options
  // between the game's last one and its own "uciok".
  const std::string gameRest = game.substr(at + gameHash.size(), game.size() - at - gameHash.size() - 6);
  EXPECT_EQ(desktop.compare(at + desktopHash.size(), gameRest.size(), gameRest), 0);
  EXPECT_EQ(desktop.substr(desktop.size() - 6), "uciok\n");
}

}  // namespace
