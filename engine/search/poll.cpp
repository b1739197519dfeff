#include "engine/search/poll.h"

#include "engine/search/search_caller.h"
#include "engine/search/search_control.h"
#include "engine/search/search_report.h"
#include "engine/search/search_thread.h"

namespace {

// Progress is reported this often during a search, when the caller wants it.
constexpr int ProgressReportInterval = 1000;

void report_progress(SearchThread& th, int t) {
  if (!Control.ReportProgress || t - th.LastProgressReport < ProgressReportInterval)
    return;
  th.LastProgressReport = t;
  th.caller->progress();
}

}  // namespace

void poll_input(SearchInput& input) {
  if (input.event_pending()) {
    switch (input.next_event()) {
      // Nothing more can come once the input has ended: the program ends as on "quit",
      // whatever limits the search has.
      case InputEvent::QuitProgram:
      case InputEvent::EndOfInput:
        Control.Quit = true;
        Control.AbortSearch = true;
        break;
      case InputEvent::Stop:
        Control.AbortSearch = true;
        break;
      case InputEvent::PonderHit:
        Control.PonderSearch = false;
        if (Control.StopOnPonderhit)
          Control.AbortSearch = true;
        break;
      case InputEvent::None:
        break;
    }
  }
}

void poll(SearchThread& th) {
  // Helpers leave the clock and the input to the main thread.
  if (th.index != 0)
    return;
  const int t = elapsed_time(*th.caller);
  poll_input(*th.caller);
  report_progress(th, t);

  // While pondering the clock is the opponent's: only "stop" or "ponderhit" end the search.
  if (Control.PonderSearch)
    return;

  // A helper reached the depth first; an infinite search waits for "stop" all the same.
  if (Control.PlayHelperResults && Control.LastIteration && !Control.InfiniteSearch &&
      deepest_helper_iteration() >= Control.LastIteration) {
    Control.AbortSearch = true;
    return;
  }

  const bool firstMoveOverTime =
      th.FirstRootMove && !th.AspirationFailLow && t > Control.MaxSearchTime + Control.ExtraSearchTime;
  const bool noMoreTime = t > Control.AbsoluteMaxSearchTime || firstMoveOverTime;
  const bool stoppable = th.Iteration >= Control.FirstStoppableIteration;
  if (stoppable && Control.UseTimeManagement && noMoreTime)
    Control.AbortSearch = true;
  else if (Control.ExactMaxTime && t >= Control.ExactMaxTime)
    Control.AbortSearch = true;
  else if (stoppable && Control.MaxNodes && int64_t(nodes_searched()) >= Control.MaxNodes)
    Control.AbortSearch = true;
}

void wait_for_stop_or_ponderhit(SearchInput& input) {
  // Nothing can arrive from this caller: the search just ends.
  if (!input.attached())
    return;
  while (true) {
    switch (input.next_event()) {
      case InputEvent::QuitProgram:
      case InputEvent::EndOfInput:
        Control.Quit = true;
        return;
      case InputEvent::Stop:
      case InputEvent::PonderHit:
        return;
      case InputEvent::None:
        break;
    }
  }
}
