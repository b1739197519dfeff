#include "engine/search/search_report.h"

#include "engine/platform/platform.h"
#include "engine/search/search_caller.h"
#include "engine/search/search_control.h"

int elapsed_time(SearchInput& clock) { return time_between(Control.SearchStartTime, clock.now()); }

uint64_t nodes_per_second(uint64_t nodes, int milliseconds) {
  return milliseconds > 0 ? nodes * 1000 / uint64_t(milliseconds) : 0;
}
