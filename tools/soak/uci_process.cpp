/*
 * Runs a program as a child process and talks to it in lines of text over its standard input and
 * output. Bytes read but not yet handed out wait in `pending`, from which read_line cuts one line
 * at a time and wait_for picks the line it wants. The exit status is collected in one place, reap,
 * which quit, death and kill go through. Once `reaped` is set, `status` is final and the child is
 * neither waited for nor signalled again.
 */
#include "tools/soak/uci_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

long long now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

UciProcess::UciProcess(const std::string& path, const std::string& launcher) {
  int in[2], out[2];
  // Close-on-exec drops the child's spare copies of the pipe ends at exec, while the copies dup2
  // makes on 0 and 1 stay open. A child still holding the write end of its own input would never
  // see end of file there.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  child = fork();
  if (child < 0)
    throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (child == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    if (launcher.empty())
      execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    else
      execl(launcher.c_str(), launcher.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // Reached only when exec failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent, and death then reports "exit status 127".
    _exit(127);
  }
  close(in[0]);
  // While the parent held this write end too, read would never report end of file after the child
  // ended, and read_line could not return Closed.
  close(out[1]);
  toEngine = in[1];
  fromEngine = out[0];
}

UciProcess::~UciProcess() {
  // quit writes to the child, so it has to come before the pipes are closed.
  if (!reaped)
    quit(2000);
  close(toEngine);
  close(fromEngine);
}

bool UciProcess::send(const std::string& line) {
  const std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of the text, so the loop goes on from `done`.
    const ssize_t n = write(toEngine, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    done += size_t(n);
  }
  return true;
}

UciProcess::Read UciProcess::read_line(std::string& line, int timeoutMs) {
  const long long deadline = now_ms() + timeoutMs;
  for (;;) {
    // Buffered lines are looked for before the deadline, so a timeout of 0 still returns a line
    // that has already arrived.
    const size_t end = pending.find('\n');
    if (end != std::string::npos) {
      line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      return Line;
    }
    const long long left = deadline - now_ms();
    if (left <= 0)
      return Timeout;
    pollfd p = {fromEngine, POLLIN, 0};
    const int ready = poll(&p, 1, int(left));
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0)
      return Timeout;
    char buffer[4096];
    const ssize_t n = ::read(fromEngine, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return Closed;
    // An unfinished line stays in `pending` after a Timeout and is completed by a later call.
    pending.append(buffer, size_t(n));
  }
}

UciProcess::Read UciProcess::wait_for(const std::string& word, std::string& line, int timeoutMs) {
  // One deadline covers the whole wait, so skipped lines do not extend it.
  const long long deadline = now_ms() + timeoutMs;
  for (;;) {
    const Read r = read_line(line, int(std::max(0LL, deadline - now_ms())));
    if (r != Line)
      return r;
    // The word must end the line or be followed by a space: "readyok" does not match "readyokay".
    if (line.compare(0, word.size(), word) == 0 && (line.size() == word.size() || line[word.size()] == ' '))
      return Line;
  }
}

bool UciProcess::reap(int timeoutMs) {
  const long long deadline = now_ms() + timeoutMs;
  while (!reaped) {
    const pid_t r = waitpid(child, &status, WNOHANG);
    // ECHILD means there is no such child left to wait for, so polling on would be pointless.
    if (r == child || (r < 0 && errno == ECHILD))
      reaped = true;
    else if (now_ms() >= deadline)
      return false;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::string UciProcess::death() {
  if (!reap(2000))
    return "output closed but the process still runs";
  if (WIFSIGNALED(status))
    return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

std::string UciProcess::quit(int timeoutMs) {
  send("quit");
  if (!reap(timeoutMs)) {
    kill();
    return "did not exit within " + std::to_string(timeoutMs) + " ms of quit";
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : death();
}

void UciProcess::kill() {
  // The system may give a collected pid to another process, which the signal would then hit.
  if (reaped)
    return;
  ::kill(child, SIGKILL);
  reap(5000);
}
