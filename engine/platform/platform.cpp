#include "engine/platform/platform.h"

#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

int get_system_time() {
  timeval now;
  gettimeofday(&now, nullptr);
  return static_cast<int>(static_cast<long long>(now.tv_sec) * 1000 + now.tv_usec / 1000);
}

int cpu_count() { return std::min(hardware_threads(), 1); }

int hardware_threads() { return std::max(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)), 1); }

void exit_with_failure() { std::exit(1); }
