#ifndef VARNOK_ENGINE_SEARCH_SATURATING_COUNT_H
#define VARNOK_ENGINE_SEARCH_SATURATING_COUNT_H

#include <atomic>
#include <cstddef>
#include <cstdint>

// A count that one thread adds to while others read it, stopping at its largest value instead
// of wrapping round. As wide as an address: lock-free on every target, and far larger than the
// number of slots any table can have, so a stopped count still reads as a full table.
class SaturatingCount {
public:
  static constexpr std::size_t Max = SIZE_MAX;

  explicit SaturatingCount(std::size_t start = 0) : count(start) {}
  // One writer only: a plain load and store suffice.
  void add_one() {
    const std::size_t c = count.load(std::memory_order_relaxed);
    if (c != Max)
      count.store(c + 1, std::memory_order_relaxed);
  }
  std::size_t value() const { return count.load(std::memory_order_relaxed); }
  void reset() { count.store(0, std::memory_order_relaxed); }

private:
  std::atomic<std::size_t> count;
};

static_assert(std::atomic<std::size_t>::is_always_lock_free, "counting takes no lock");

#endif
