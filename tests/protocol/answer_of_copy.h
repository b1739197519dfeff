#ifndef VARNOK_TESTS_PROTOCOL_ANSWER_OF_COPY_H
#define VARNOK_TESTS_PROTOCOL_ANSWER_OF_COPY_H

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// What a copy of this process answers, from the engine as it is now. Every search leaves the
// engine's tables (and the strength model's draws) changed for the next one, so asking a copy
// is the one way to ask the same question of the same engine twice. Call it with no line
// running in the background: the copy has only the calling thread.
// How much of the answer one read takes from the pipe.
constexpr std::size_t PipeChunk = 4096;

inline std::string AnswerOfCopy(const std::function<std::string()>& ask) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0)
    return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const std::string answer = ask();
    const ssize_t written = write(pipeEnds[1], answer.data(), answer.size());
    _exit(written == ssize_t(answer.size()) ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string answer;
  char buffer[PipeChunk];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, size_t(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return answer;
}

#endif
