/*
 * Checks UCI_Command as a stream: words and numbers are read from its input, and text written to
 * it gathers in its output or goes to a sink. Most tests set input or use << directly; only the
 * Execute test needs the engine started.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"

namespace {

// Reads until >> fails, so empty words are collected too.
std::vector<std::string> words_of(const std::string& line) {
  UCI_Command channel;
  channel.input = line;
  std::vector<std::string> words;
  std::string word;
  while (channel >> word)
    words.push_back(word);
  return words;
}

// A line with n spaces gives n + 1 words: "a  b" has an empty one in the middle, and "" is one
// empty word. Tabs and newlines stay inside words.
TEST(Channel, SplitsWordsOnSingleSpacesOnly) {
  const struct {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"go", {"go"}},
      {"a  b", {"a", "", "b"}},
      {"", {""}},
      {"go ", {"go", ""}},
      {"a\tb\nc d", {"a\tb\nc", "d"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(words_of(c.line), c.words) << "line: [" << c.line << "]";
}

// A word without digits reads as 0 and still succeeds. Failure means that the words have run out,
// and then the target keeps its value.
TEST(Channel, ReadsIntegersLikeAtoi) {
  UCI_Command channel;
  channel.input = "12 -7 x 3abc";
  int values[4] = {};
  for (int& v : values)
    ASSERT_TRUE(channel >> v);
  EXPECT_EQ(values[0], 12);
  EXPECT_EQ(values[1], -7);
  EXPECT_EQ(values[2], 0);
  EXPECT_EQ(values[3], 3);
  int untouched = 99;
  EXPECT_FALSE(channel >> untouched);
  EXPECT_EQ(untouched, 99);
}

TEST(Channel, FormatsNumbers) {
  UCI_Command channel;
  // The largest unsigned value doesn't fit a signed type, and LLONG_MIN can't be negated in its
  // own type.
  channel << -5 << ' ' << 18446744073709551615ULL << ' ' << LLONG_MIN << endl;
  EXPECT_EQ(channel.output, "-5 18446744073709551615 -9223372036854775808\n");
  EXPECT_EQ(ToString(1.5f), "1.5");
  EXPECT_EQ(FromString("42abc"), 42);
}

TEST(Channel, ExecuteStartsAfreshEachTime) {
  Application::initialize();
  UCI_Command channel;
  EXPECT_EQ(channel.Execute("isready"), "readyok\n");
  EXPECT_EQ(channel.Execute("isready"), "readyok\n");
  // The one word has been read to the end of the line. The second Execute started from this same
  // state, so it must rewind for itself.
  EXPECT_EQ(channel.readPos, -1);
  channel.Clear();
  EXPECT_EQ(channel.readPos, 0);
  EXPECT_TRUE(channel.input.empty());
  EXPECT_TRUE(channel.output.empty());
}

TEST(Channel, SinkReceivesEveryFinishedLine) {
  struct Collect : LineSink {
    std::vector<std::string> parts;
    void write(const std::string& text) override { parts.push_back(text); }
  } sink;
  // Declared after the sink, so the channel is destroyed first and never outlives what it points
  // to.
  UCI_Command channel;
  channel.attach_sink(&sink);
  channel << "one" << endl << "two" << endl << "tail";
  EXPECT_EQ(sink.parts, (std::vector<std::string>{"one\n", "two\n"}));
  // Without an endl the text is not passed on; it waits in output.
  EXPECT_EQ(channel.output, "tail");
}

}  // namespace
