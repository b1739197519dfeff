#ifndef VARNOK_TOOLS_SOAK_REFEREE_SIGNALS_H
#define VARNOK_TOOLS_SOAK_REFEREE_SIGNALS_H

// A match referee's signals: a write to a dead engine fails with EPIPE instead of ending the
// referee, and SIGINT or SIGTERM asks for a stop after the game in progress, so that a long
// run interrupted by hand still prints its summary.
void catch_referee_signals();
bool stop_requested();

#endif
