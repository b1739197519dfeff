#include "app/end_signals.h"

#include <signal.h>

namespace
{

volatile sig_atomic_t signalled = 0;

const int EndSignals[] = { SIGTERM, SIGHUP, SIGINT };

void Note(int) { signalled = 1; }

} // namespace

void CatchEndSignals()
{
  struct sigaction action = {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // The first is caught, then the default action is back for the next.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for(const int signal : EndSignals)
    sigaction(signal, &action, nullptr);
}

bool EndSignalled() { return signalled != 0; }
