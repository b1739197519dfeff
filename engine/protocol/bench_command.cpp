#include "engine/protocol/bench_command.h"

#include "engine/protocol/search_channel.h"
#include "engine/protocol/search_option_values.h"
#include "engine/protocol/uci_command.h"
#include "engine/search/bench.h"

namespace {

// The bench's searches hear no input, so that lines arriving meanwhile (a piped "quit") cannot
// cut them short and change the node count; those lines stay queued and run after the bench.
class DeafSearchChannel : public SearchChannel {
public:
  using SearchChannel::SearchChannel;
  bool attached() override { return false; }
  bool event_pending() override { return false; }
  InputEvent next_event() override { return InputEvent::EndOfInput; }
};

}  // namespace

void bench(UCI_Command& uip) {
  // The searches' own lines are not shown.
  UCI_Command scratch;
  DeafSearchChannel channel(scratch);
  const BenchResult result = run_bench(BenchDepth, search_option_values(), channel);
  uip << "Nodes searched: " << (unsigned long long)result.nodes << endl
      << "Time (ms): " << result.milliseconds << endl
      << "Nodes/second: " << (unsigned long long)result.nodesPerSecond << endl;
}
