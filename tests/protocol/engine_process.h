#ifndef VARNOK_TESTS_PROTOCOL_ENGINE_PROCESS_H
#define VARNOK_TESTS_PROTOCOL_ENGINE_PROCESS_H

// Drives the standalone engine program through pipes, as a GUI would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

struct Session {
  std::string output;
  int status = -1;
};

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

inline std::size_t count_prefixed(const std::vector<std::string>& lines, const std::string& prefix) {
  std::size_t n = 0;
  for (const std::string& line : lines)
    n += line.compare(0, prefix.size(), prefix) == 0;
  return n;
}

// The "go" commands of an input: the answers to wait for before ending it.
inline std::size_t searches_in(const std::string& input) {
  std::size_t n = 0;
  for (const std::string& line : lines_of(input)) {
    const std::size_t verb = line.find_first_not_of(" \t");
    n += verb != std::string::npos && line.substr(verb, line.find_first_of(" \t\r", verb) - verb) == "go";
  }
  return n;
}

// Runs the engine program with the given standard input and collects everything it writes;
// it starts in the given working directory, or in the test's own. The input ends once it is
// written, or, with answersBeforeEnd, once that many "bestmove" lines have come: the end of
// the input ends a running search.
inline Session run_engine(const std::string& input, const char* workingDirectory = nullptr,
                          std::size_t answersBeforeEnd = 0) {
  int toEngine[2], fromEngine[2];
  EXPECT_EQ(pipe(toEngine), 0);
  EXPECT_EQ(pipe(fromEngine), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toEngine[0], STDIN_FILENO);
    dup2(fromEngine[1], STDOUT_FILENO);
    close(toEngine[1]);
    close(fromEngine[0]);
    if (workingDirectory && chdir(workingDirectory) != 0)
      _exit(126);
    alarm(120);  // a hung engine dies and fails the test instead of stalling the suite
#ifdef QUILLFERN_EMULATOR  // a 32-bit engine on a host that runs it only under user-mode QEMU
    execl(QUILLFERN_EMULATOR, QUILLFERN_EMULATOR, QUILLFERN_PATH, static_cast<char*>(nullptr));
#else
    execl(QUILLFERN_PATH, QUILLFERN_PATH, static_cast<char*>(nullptr));
#endif
    _exit(127);
  }
  close(toEngine[0]);
  close(fromEngine[1]);
  EXPECT_EQ(write(toEngine[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  bool inputOpen = true;
  const auto end_input_when_answered = [&](const std::string& output) {
    if (inputOpen && count_prefixed(lines_of(output), "bestmove ") >= answersBeforeEnd) {
      close(toEngine[1]);
      inputOpen = false;
    }
  };

  Session session;
  end_input_when_answered(session.output);
  char buffer[4096];
  for (ssize_t n; (n = read(fromEngine[0], buffer, sizeof buffer)) > 0;) {
    session.output.append(buffer, static_cast<std::size_t>(n));
    end_input_when_answered(session.output);
  }
  close(fromEngine[0]);
  if (inputOpen)
    close(toEngine[1]);
  waitpid(pid, &session.status, 0);
  return session;
}

// The first line with the prefix; the line count when none has it.
inline std::size_t index_of(const std::vector<std::string>& lines, const std::string& prefix) {
  for (std::size_t i = 0; i < lines.size(); i++)
    if (lines[i].compare(0, prefix.size(), prefix) == 0)
      return i;
  return lines.size();
}

#endif
