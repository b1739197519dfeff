// The whole life of the engine program for a single "quit": the CPU time and the page faults a
// script or match tool pays for each start. Prints the median and the fastest of several runs.
//
//   quit_cost_bench [runs] [engine program]    (defaults: 41 runs, the built quillfern)

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct LifeCost {
  double cpuMs;
  long pageFaults;
};

double milliseconds(const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; }

// Runs the program with "quit" as its whole input and its output discarded; false if it failed.
bool run_once(const char* program, LifeCost& cost) {
  int input[2];
  if (pipe(input) != 0)
    return false;
  const pid_t child = fork();
  if (child < 0)
    return false;
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(input[0]);
    close(input[1]);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  const bool written = write(input[1], "quit\n", 5) == 5;
  close(input[1]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !written || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return false;
  cost.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
  cost.pageFaults = usage.ru_minflt + usage.ru_majflt;
  return true;
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
  const char* program = argc > 2 ? argv[2] : QUILLFERN_PATH;
  std::vector<double> cpu;
  std::vector<long> faults;
  for (int i = 0; i < runs; ++i) {
    LifeCost cost{};
    if (!run_once(program, cost)) {
      std::fprintf(stderr, "%s: did not run to a clean exit\n", program);
      return 1;
    }
    cpu.push_back(cost.cpuMs);
    faults.push_back(cost.pageFaults);
  }
  std::printf("%s: one \"quit\" over %d runs: CPU median %.2f ms (fastest %.2f), page faults median %ld (fewest %ld)\n",
              program, runs, median(cpu), *std::min_element(cpu.begin(), cpu.end()), median(faults),
              *std::min_element(faults.begin(), faults.end()));
  return 0;
}
