#ifndef VARNOK_GAME_GAME_RATING_H
#define VARNOK_GAME_GAME_RATING_H

#include <string>

#include "game/player_rating.h"

struct eChessGame;
class eShell;

// How the game ended for the player: resigned or lost counted, abandoned while it goes on.
eGameEnd PlayerEnd(const eChessGame& game);
// The player's rating after the shell's game against its level (a takeback or a hint leaves
// it unrated, and a two-player game is none), kept in the player's folder; a failure to keep
// it is told.
void RateGame(eShell& shell);
// The menu's line of the player's rating and the level it suggests.
std::string RatingCaption();
// The shell's game takes the level the player's rating suggests.
void TakeSuggestedLevel(eShell& shell);

#endif
