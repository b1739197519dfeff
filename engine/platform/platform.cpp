#include "engine/platform/platform.h"

#include <sys/mman.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

int get_system_time() {
  timeval now;
  gettimeofday(&now, nullptr);
  return static_cast<int>(static_cast<long long>(now.tv_sec) * 1000 + now.tv_usec / 1000);
}

// Unsigned: the readings wrap every 49.7 days, and a signed difference across the wrap overflows.
int time_between(int earlier, int later) {
  return static_cast<int>(static_cast<unsigned>(later) - static_cast<unsigned>(earlier));
}

int cpu_count() { return std::min(hardware_threads(), 1); }

int hardware_threads() { return std::max(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)), 1); }

void* allocate_table(std::size_t bytes) {
  constexpr std::size_t LargePage = std::size_t(2) << 20;
  constexpr std::size_t CacheLine = 64;
  const bool large = bytes >= LargePage;
  void* table = nullptr;
  if (posix_memalign(&table, large ? LargePage : CacheLine, bytes) != 0)
    return nullptr;
#ifdef MADV_HUGEPAGE
  // Only a hint: systems without large pages for this memory keep small ones.
  if (large)
    madvise(table, bytes, MADV_HUGEPAGE);
#endif
  return table;
}

void free_table(void* table) { std::free(table); }

void exit_with_failure() { std::exit(1); }
