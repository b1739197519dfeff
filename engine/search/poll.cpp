#include "engine/search/search.h"
#include "engine/search/search_io.h"
#include "engine/search/search_report.h"

namespace {

// The standalone program reports the table's fill this often during a search.
constexpr int ProgressReportInterval = 1000;

QuietSearchIo Quiet;
int LastProgressReport = 0;

void report_progress(int t) {
  if (!UciConventions || t - LastProgressReport < ProgressReportInterval)
    return;
  LastProgressReport = t;
  Sink->progress();
}

}  // namespace

SearchSink* Sink = &Quiet;
SearchInput* Input = &Quiet;

SearchIoScope::SearchIoScope(SearchCaller& caller) {
  Sink = &caller;
  Input = &caller;
  LastProgressReport = 0;
}

SearchIoScope::~SearchIoScope() {
  Sink = &Quiet;
  Input = &Quiet;
}

void poll_input() {
  if (Input->event_pending()) {
    switch (Input->next_event()) {
      case InputEvent::QuitProgram:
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
  report_progress(t);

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
  if (!Input->attached())
    return;
  while (true) {
    switch (Input->next_event()) {
      case InputEvent::QuitProgram:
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
