#include "engine/search/search_report.h"

#include <algorithm>

#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"
#include "engine/search/search.h"

int elapsed_time() { return get_system_time() - SearchStartTime; }

uint64_t nodes_per_second(uint64_t nodes, int milliseconds) {
  return milliseconds > 0 ? nodes * 1000 / uint64_t(milliseconds) : 0;
}

void write_time_nodes_nps(UCI_Command& uip) {
  const int t = elapsed_time();
  const uint64_t n = nodes_searched();
  uip << " time " << t << " nodes " << (unsigned long long)n << " nps "
      << (unsigned long long)nodes_per_second(n, t);
}

void write_depth(UCI_Command& uip, int depth) {
  uip << " depth " << depth;
  if (UciConventions)
    uip << " seldepth " << std::max(SelDepth, depth);
}

void write_pv(UCI_Command& uip, const Move pv[], int maxLength) {
  uip << " pv";
  for (int i = 0; i < maxLength && pv[i] != MoveNone; ++i)
    uip << " " << pv[i];
  if (!UciConventions)
    uip << " ";
}
