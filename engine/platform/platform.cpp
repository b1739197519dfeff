#include "engine/platform/platform.h"

#include <sys/mman.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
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

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;

std::size_t whole_pages(std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

}  // namespace

// An anonymous mapping reads as zeros and costs nothing until a page is first written, so a
// table that is never searched with is never touched. A large one is mapped a large page
// longer and trimmed at both ends to a large-page boundary.
void* allocate_table(std::size_t bytes) {
  const bool large = bytes >= LargePage;
  const std::size_t length = whole_pages(bytes);
  const std::size_t mapped = large ? length + LargePage : length;
  void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED)
    return nullptr;
  if (!large)
    return start;
  char* const first = static_cast<char*>(start);
  char* const table = first + (LargePage - reinterpret_cast<std::uintptr_t>(first) % LargePage) % LargePage;
  if (table > first)
    munmap(first, std::size_t(table - first));
  char* const tail = table + length;
  if (tail < first + mapped)
    munmap(tail, std::size_t(first + mapped - tail));
#ifdef MADV_HUGEPAGE
  // Only a hint: systems without large pages for this memory keep small ones.
  madvise(table, length, MADV_HUGEPAGE);
#endif
  return table;
}

void free_table(void* table, std::size_t bytes) {
  if (table)
    munmap(table, whole_pages(bytes));
}

void exit_with_failure() { std::exit(1); }
