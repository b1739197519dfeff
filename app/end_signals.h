#ifndef VARNOK_APP_END_SIGNALS_H
#define VARNOK_APP_END_SIGNALS_H

// The system's requests to end the program: SIGTERM (a shutdown, a kill), SIGHUP (the terminal
// or the session went away) and SIGINT (Ctrl-C). The first is noted for the frame loop, which
// ends the game at its next pass without asking anything; a second one ends the process at
// once, as if nothing had been caught, should the first never get that far.
void CatchEndSignals();
// Whether one of them arrived.
bool EndSignalled();

#endif
