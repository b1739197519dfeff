#ifndef VARNOK_FUZZ_FUZZ_CHECK_H
#define VARNOK_FUZZ_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>

// A broken promise found while fuzzing: report it and abort, so that libFuzzer
// keeps the input and a replay fails, in every build type (assert may be compiled out).
#define FUZZ_CHECK(condition)                                                          \
  do                                                                                   \
  {                                                                                    \
    if(!(condition))                                                                   \
    {                                                                                  \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                    \
    }                                                                                  \
  } while(false)

#endif
