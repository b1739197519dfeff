#include "io/clock.h"

#include "engine/platform/platform.h"

// The engine's clock, so that the search and the front-end agree on time.
int Clock()
{
  return get_system_time();
}
