// Launch of the engine program to its "uciok": the time a GUI waits when it starts the engine.
// Prints the median, fastest and slowest of several launches.
//
//   uci_startup_bench [runs] [engine program]    (defaults: 21 runs, the built quillfern)

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from the fork to the end of the "uciok" line; negative when it never came.
double launch_to_uciok(const char* program) {
  int toEngine[2], fromEngine[2];
  if (pipe(toEngine) != 0 || pipe(fromEngine) != 0)
    return -1;
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toEngine[0], STDIN_FILENO);
    dup2(fromEngine[1], STDOUT_FILENO);
    close(toEngine[1]);
    close(fromEngine[0]);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toEngine[0]);
  close(fromEngine[1]);
  const std::string uci = "uci\n";
  double elapsed = -1;
  if (write(toEngine[1], uci.data(), uci.size()) == static_cast<ssize_t>(uci.size())) {
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(fromEngine[0], buffer, sizeof buffer)) > 0;) {
      output.append(buffer, static_cast<std::size_t>(n));
      if (output.find("uciok\n") != std::string::npos) {
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        break;
      }
    }
  }
  const std::string quit = "quit\n";
  if (write(toEngine[1], quit.data(), quit.size()) < 0)
    elapsed = -1;
  close(toEngine[1]);
  close(fromEngine[0]);
  waitpid(pid, nullptr, 0);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const char* program = argc > 2 ? argv[2] : QUILLFERN_PATH;
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double ms = launch_to_uciok(program);
    if (ms < 0) {
      std::fprintf(stderr, "%s: no uciok\n", program);
      return 1;
    }
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("%s: launch to uciok over %d runs: median %.2f ms, fastest %.2f ms, slowest %.2f ms\n", program, runs,
              times[times.size() / 2], times.front(), times.back());
  return 0;
}
