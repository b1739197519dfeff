#include "engine/protocol/bench_command.h"

#include "engine/protocol/search_channel.h"
#include "engine/protocol/search_option_values.h"
#include "engine/protocol/uci_command.h"
#include "engine/search/bench.h"

void bench(UCI_Command& uip) {
  // The searches' own lines are not shown; lines arriving meanwhile are handled as in a search.
  UCI_Command scratch;
  SearchChannel channel(scratch);
  const BenchResult result = run_bench(BenchDepth, search_option_values(), channel);
  uip << "Nodes searched: " << (unsigned long long)result.nodes << endl
      << "Time (ms): " << result.milliseconds << endl
      << "Nodes/second: " << (unsigned long long)result.nodesPerSecond << endl;
}
