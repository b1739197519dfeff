#ifndef VARNOK_GAME_GAME_ENDING_H
#define VARNOK_GAME_GAME_ENDING_H

#include <string>

#include "game/chess_game.h"

class ePlayMode;

// The player's turn with a game going on: a draw can be offered.
bool CanOfferDraw(const ePlayMode& play);
// The player offers a draw on their turn; the engine takes it only when it stands no better.
// Between two players the draw is agreed once the menu's question is answered.
void OfferDraw(ePlayMode& play);
// The player gives up the game in progress; between two players the side to move does.
void Resign(ePlayMode& play);
// Ends the game as the players agreed, and records it.
void EndBy(ePlayMode& play, eResult result, const std::string& words);

#endif
