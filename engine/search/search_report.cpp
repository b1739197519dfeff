/*
 * Computes a search's elapsed time and its node rate.
 */
#include "engine/search/search_report.h"

#include "engine/platform/platform.h"
#include "engine/search/search.h"
#include "engine/search/search_io.h"

int elapsed_time() { return time_between(Control.SearchStartTime, Input->now()); }

uint64_t nodes_per_second(uint64_t nodes, int milliseconds) {
  // Multiplying before dividing keeps precision: 500 nodes in 3 ms give 166666, not 166000.
  return milliseconds > 0 ? nodes * 1000 / uint64_t(milliseconds) : 0;
}
