#ifndef VARNOK_GAME_REVIEW_MISTAKES_H
#define VARNOK_GAME_REVIEW_MISTAKES_H

#include <vector>

#include "game/mistake_deck.h"
#include "game/pgn_game.h"

class eShell;
struct eReview;

// The labelled moves of one side of a reviewed game, in the game's order, as mistakes to try
// again; the engine is asked for their positions, so its position is taken.
std::vector<eMistake> MistakesOfSide(eReview& review, bool black);
// The side the player had in the game (true: Black); false when neither side was the player.
bool PlayerSide(const ePgnGame& record, bool& black);
// The side whose mistakes are tried again: the player's, or in a game of others the one at the
// bottom of the board.
bool RetriedSide(const eShell& shell, const eReview& review);
// Whether a complete review labelled a move of the side.
bool HasMistakes(const eReview& review, bool black);
// Once a review is complete: the player's mistakes in it go to the deck kept with the player's
// files, unless another copy of the game holds them; the player is told what went wrong.
void KeepReviewedMistakes(eShell& shell, eReview& review);

#endif
