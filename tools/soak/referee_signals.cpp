/*
 * Turns SIGINT and SIGTERM into a flag the caller polls, since a handler may do little else.
 */
#include "tools/soak/referee_signals.h"

#include <signal.h>

namespace {

volatile sig_atomic_t stopRequested = 0;

void request_stop(int) { stopRequested = 1; }

}  // namespace

void catch_referee_signals() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGINT, request_stop);
  signal(SIGTERM, request_stop);
}

bool stop_requested() { return stopRequested != 0; }
