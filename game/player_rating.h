#ifndef VARNOK_GAME_PLAYER_RATING_H
#define VARNOK_GAME_PLAYER_RATING_H

#include <string>

// The player's own rating, on the scale of the game's levels: after each rated game it moves by
// the Elo rule against the level's rating, by a K that shrinks as games are played, from a
// provisional start.
struct ePlayerRating
{
  int rating = 1000;
  int games = 0;
};

// The starting point and how long the rating stays provisional (shown with a "?").
const int PlayerRatingStart = 1000;
const int ProvisionalGames = 10;

// How a game against a level ended for the player. Resigning and losing on time are losses;
// an abandoned game (a new game over it, quitting it unfinished) does not count.
enum class eGameEnd { Won, Drawn, Lost, Resigned, LostOnTime, Abandoned };

// Whether the game moves the rating: it ended, and the player had no takeback or hint.
bool RatedGame(eGameEnd end, bool helped);

// The weight of the next game: large at first, so that a few games find the player's level,
// then smaller, so that one game moves a settled rating little.
int RatingK(int gamesPlayed);

// The player's expected score against a level of that rating, 0..1.
double ExpectedScoreAgainst(int rating, int levelRating);

// The rating after a game; an unrated one changes nothing.
ePlayerRating RatedAfter(const ePlayerRating& before, int levelRating, eGameEnd end, bool helped);

bool Provisional(const ePlayerRating& r);
// "you 1234", or "you 1000?" while provisional: it fits the side panel.
std::string RatingText(const ePlayerRating& r);

#endif
