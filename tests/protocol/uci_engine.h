#ifndef VARNOK_TESTS_PROTOCOL_UCI_ENGINE_H
#define VARNOK_TESTS_PROTOCOL_UCI_ENGINE_H

// The standalone engine program as a GUI holds it: a dialogue line by line through pipes
// that stay open, with a generous deadline on every reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/soak/uci_process.h"

constexpr int ReplyTimeoutMs = 60000;

inline bool starts_with(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The word after key in a line, or "" when key is not there.
inline std::string word_after(const std::string& line, const std::string& key) {
  const std::size_t at = (" " + line + " ").find(" " + key + " ");
  if (at == std::string::npos)
    return "";
  const std::size_t start = at + key.size() + 1;
  return line.substr(start, line.find(' ', start) - start);
}

class Engine {
public:
#ifdef QUILLFERN_EMULATOR
  Engine() : process(QUILLFERN_PATH, QUILLFERN_EMULATOR) {}
#else
  Engine() : process(QUILLFERN_PATH) {}
#endif

  void send(const std::string& line) { ASSERT_TRUE(process.send(line)) << line; }

  // Every line up to and including the first that starts with the word.
  std::vector<std::string> read_until(const std::string& word) {
    std::vector<std::string> lines;
    std::string line;
    while (process.read_line(line, ReplyTimeoutMs) == UciProcess::Line) {
      lines.push_back(line);
      if (line == word || starts_with(line, word + " "))
        return lines;
    }
    ADD_FAILURE() << "no " << word << " after " << lines.size() << " lines";
    return lines;
  }

  // Sends the lines, then collects the reply up to "bestmove".
  std::vector<std::string> search(const std::vector<std::string>& commands) {
    for (const std::string& command : commands)
      send(command);
    return read_until("bestmove");
  }

  UciProcess process;
};

inline std::string bestmove(const std::vector<std::string>& lines) {
  return lines.empty() ? "" : word_after(lines.back(), "bestmove");
}

#endif
