# The search's 64-bit node counters are atomics; 32-bit CPUs without 64-bit atomic
# instructions (MIPS32) get them from libatomic. Handheld bundles link it in, like the
# rest of the runtime, so the device needs no extra library.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <atomic>
#include <cstdint>
std::atomic<std::uint64_t> counter{0};
int main() {
  counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  return static_cast<int>(counter.load());
}" VARNOK_ATOMIC64_BUILTIN)
set(VARNOK_ATOMIC_LIBRARY "")
if(NOT VARNOK_ATOMIC64_BUILTIN)
  if(VARNOK_STATIC_RUNTIME)
    set(VARNOK_ATOMIC_LIBRARY -Wl,--push-state,-Bstatic -latomic -Wl,--pop-state)
  else()
    set(VARNOK_ATOMIC_LIBRARY atomic)
  endif()
endif()
