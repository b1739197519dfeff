#ifndef VARNOK_GAME_GAME_SHUTDOWN_H
#define VARNOK_GAME_GAME_SHUTDOWN_H

class eShell;

// The system asked the program to end (SIGTERM, SIGHUP): stores the game where it can, in
// the user's folder when not in the player's, and asks nothing; the program may end now.
void EndOnSignal(eShell& shell);

#endif
