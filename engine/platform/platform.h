#ifndef VARNOK_ENGINE_PLATFORM_PLATFORM_H
#define VARNOK_ENGINE_PLATFORM_PLATFORM_H

// What the engine asks of the system; every other engine layer builds on this one.

// Milliseconds of the time of day, wrapped to int: only differences are meaningful.
int get_system_time();
// The game engine's search threads: never more than one.
int cpu_count();
// Threads the machine runs at once; at least 1.
int hardware_threads();
// A speed hint only: asks the cache for a table line that is about to be read.
inline void prefetch(const char* address) { __builtin_prefetch(address); }
// A table that cannot be allocated ends the process with status 1, without a message.
[[noreturn]] void exit_with_failure();

#endif
