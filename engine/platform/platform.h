#ifndef VARNOK_ENGINE_PLATFORM_PLATFORM_H
#define VARNOK_ENGINE_PLATFORM_PLATFORM_H

// What the engine asks of the system; every other engine layer builds on this one.

#include <cstddef>

// Milliseconds of the time of day, wrapped to int: only differences are meaningful.
int get_system_time();
// Milliseconds from one reading of get_system_time to a later one, across the readings' wrap too.
int time_between(int earlier, int later);
// The game engine's search threads: never more than one.
int cpu_count();
// Threads the machine runs at once; at least 1.
int hardware_threads();
// A speed hint only: asks the cache for a table line that is about to be read.
inline void prefetch(const char* address) { __builtin_prefetch(address); }
// Memory for a large table, aligned to a cache line at least; null when there is none.
// Tables of 2 MiB and more are asked for on large pages where the system has them (Linux):
// a lookup per node at a random address costs an address translation miss on small pages.
void* allocate_table(std::size_t bytes);
void free_table(void* table);
// A table that cannot be allocated ends the process with status 1, without a message.
[[noreturn]] void exit_with_failure();

#endif
