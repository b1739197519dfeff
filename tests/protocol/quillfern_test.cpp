#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Session {
  std::string output;
  int status = -1;
};

// Runs the engine program with the given standard input and collects everything it writes.
Session run_engine(const std::string& input) {
  int toEngine[2], fromEngine[2];
  EXPECT_EQ(pipe(toEngine), 0);
  EXPECT_EQ(pipe(fromEngine), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toEngine[0], STDIN_FILENO);
    dup2(fromEngine[1], STDOUT_FILENO);
    close(toEngine[1]);
    close(fromEngine[0]);
    execl(QUILLFERN_PATH, QUILLFERN_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toEngine[0]);
  close(fromEngine[1]);
  EXPECT_EQ(write(toEngine[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(toEngine[1]);

  Session session;
  char buffer[4096];
  for (ssize_t n; (n = read(fromEngine[0], buffer, sizeof buffer)) > 0;)
    session.output.append(buffer, static_cast<std::size_t>(n));
  close(fromEngine[0]);
  waitpid(pid, &session.status, 0);
  return session;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::size_t index_of(const std::vector<std::string>& lines, const std::string& prefix) {
  for (std::size_t i = 0; i < lines.size(); i++)
    if (lines[i].compare(0, prefix.size(), prefix) == 0)
      return i;
  return lines.size();
}

TEST(Quillfern, AnswersAUciDialogueInOrder) {
  const Session s = run_engine(
      "uci\r\n"
      "isready\n"
      "ucinewgame\n"
      "position startpos moves e2e4 e7e5\n"
      "d\n"
      "position moves e1e3\n"
      "quit\n"
      "isready\n");
  ASSERT_TRUE(WIFEXITED(s.status));
  EXPECT_EQ(WEXITSTATUS(s.status), 0);

  const std::vector<std::string> lines = lines_of(s.output);
  const std::size_t id = index_of(lines, "id name Quillfern 1.8");
  const std::size_t uciok = index_of(lines, "uciok");
  const std::size_t readyok = index_of(lines, "readyok");
  const std::size_t fen = index_of(lines, "Fen is: rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -");
  const std::size_t illegal = index_of(lines, "e1e3: illegal move");
  EXPECT_EQ(id, 0u);
  EXPECT_LT(id, uciok);
  EXPECT_LT(uciok, readyok);
  EXPECT_LT(readyok, fen);
  EXPECT_LT(fen, illegal);
  EXPECT_LT(illegal, lines.size());
  // Nothing is answered after "quit".
  EXPECT_EQ(lines.back(), "e1e3: illegal move");
}

TEST(Quillfern, EndsAtEndOfInput) {
  const Session s = run_engine("isready");
  ASSERT_TRUE(WIFEXITED(s.status));
  EXPECT_EQ(WEXITSTATUS(s.status), 0);
  EXPECT_EQ(s.output, "readyok\n");
}

}  // namespace
