#include <string>
#include <vector>

#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"
#include "engine/search/search.h"
#include "engine/search/search_input.h"
#include "engine/search/search_report.h"
#include "engine/search/tt.h"

namespace {

// The standalone program reports the table's fill this often during a search.
constexpr int HashfullReportInterval = 1000;

UCI_Command* SearchChannel = nullptr;
int LastHashfullReport = 0;

enum class InputEvent { None, Stop, PonderHit, Quit, EndOfInput };

// Commands meant for after the search (a new "position", "go", ...), in arrival order;
// they are handed back to the program's input when the search ends.
std::vector<std::string> DeferredLines;

// Reads one line of the standalone program's input.
InputEvent read_input_event() {
  std::string line;
  if (!read_input_line(line))
    return InputEvent::EndOfInput;
  if (line == "quit")
    return InputEvent::Quit;
  if (line == "stop")
    return InputEvent::Stop;
  if (line == "ponderhit")
    return InputEvent::PonderHit;
  if (line == "isready") {
    if (SearchChannel)
      *SearchChannel << "readyok" << endl;
    return InputEvent::None;
  }
  DeferredLines.push_back(line);
  return InputEvent::None;
}

void report_hashfull(int t) {
  if (!UciConventions || !SearchChannel || t - LastHashfullReport < HashfullReportInterval)
    return;
  LastHashfullReport = t;
  *SearchChannel << "info";
  write_time_nodes_nps(*SearchChannel);
  *SearchChannel << " hashfull " << TT.full() << endl;
}

}  // namespace

void set_search_channel(UCI_Command* uip) {
  SearchChannel = uip;
  LastHashfullReport = 0;
  if (uip)
    return;
  for (auto line = DeferredLines.rbegin(); line != DeferredLines.rend(); ++line)
    unread_input_line(*line);
  DeferredLines.clear();
}

void poll_input() {
  if (input_line_pending()) {
    switch (read_input_event()) {
      case InputEvent::Quit:
        Quit = true;
        AbortSearch = true;
        break;
      case InputEvent::Stop:
        AbortSearch = true;
        break;
      case InputEvent::PonderHit:
        PonderSearch = false;
        if (StopOnPonderhit)
          AbortSearch = true;
        break;
      case InputEvent::EndOfInput:
        // End of piped input: a search with limits of its own finishes and the lines kept back
        // run after it; one that only "stop" could end ends now, as on "quit".
        if (InfiniteSearch || PonderSearch)
          Quit = AbortSearch = true;
        break;
      case InputEvent::None:
        break;
    }
  }
}

void poll() {
  const int t = elapsed_time();
  poll_input();
  report_hashfull(t);

  // While pondering the clock is the opponent's: only "stop" or "ponderhit" end the search.
  if (PonderSearch)
    return;

  const bool noMoreTime = t > AbsoluteMaxSearchTime ||
                          (FirstRootMove && !AspirationFailLow && t > MaxSearchTime + ExtraSearchTime);
  if (Iteration >= FirstStoppableIteration && UseTimeManagement && noMoreTime)
    AbortSearch = true;
  else if (ExactMaxTime && t >= ExactMaxTime)
    AbortSearch = true;
  else if (Iteration >= FirstStoppableIteration && MaxNodes && int64_t(nodes_searched()) >= MaxNodes)
    AbortSearch = true;
}

void wait_for_stop_or_ponderhit() {
  // Nothing can arrive in the game: the search just ends.
  if (!input_source_attached())
    return;
  while (true) {
    switch (read_input_event()) {
      case InputEvent::Quit:
      case InputEvent::EndOfInput:
        Quit = true;
        return;
      case InputEvent::Stop:
      case InputEvent::PonderHit:
        return;
      case InputEvent::None:
        break;
    }
  }
}
