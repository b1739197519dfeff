// Launch of the engine program to its "uciok": the time a GUI waits when it starts the engine.
// Prints the median, fastest and slowest of several launches.
//
//   uci_startup_bench [runs] [engine program]    (defaults: 21 runs, the built quillfern)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/soak/uci_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int UciokTimeoutMs = 10000;
constexpr int QuitTimeoutMs = 2000;

// Milliseconds from the launch to the "uciok" line; negative when it never came.
double launch_to_uciok(const char* program) {
  const Clock::time_point start = Clock::now();
  UciProcess engine(program);
  std::string line;
  if (!engine.send("uci") || engine.wait_for("uciok", line, UciokTimeoutMs) != UciProcess::Line)
    return -1;
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  engine.quit(QuitTimeoutMs);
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
