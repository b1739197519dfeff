/*
 * Moves a player's rating by the Elo rule: RatedAfter returns the rating unchanged for an
 * abandoned or helped game, and otherwise weighs the score less the expected score by RatingK.
 */
#include "game/player_rating.h"

#include <algorithm>
#include <cmath>

namespace
{

// K = KScale / (games + KGamesOffset), never below KFloor: 80 for the first game, 40 after ten,
// 20 after thirty, 16 from forty on.
const double KScale = 800;
const int KGamesOffset = 10;
const int KFloor = 16;
const int RatingFloor = 100;

double Score(eGameEnd end)
{
  return end == eGameEnd::Won ? 1.0 : end == eGameEnd::Drawn ? 0.5 : 0.0;
}

} // namespace

bool RatedGame(eGameEnd end, bool helped) { return end != eGameEnd::Abandoned && !helped; }

int RatingK(int gamesPlayed)
{
  // A negative count is taken as zero; -10 would otherwise make the divisor zero.
  return std::max(KFloor, int(std::lround(KScale / (std::max(0, gamesPlayed) + KGamesOffset))));
}

double ExpectedScoreAgainst(int rating, int levelRating)
{
  return 1.0 / (1.0 + std::pow(10.0, (levelRating - rating) / 400.0));
}

ePlayerRating RatedAfter(const ePlayerRating& before, int levelRating, eGameEnd end, bool helped)
{
  if(!RatedGame(end, helped))
    return before;
  // A first game won at 1000 against a level of 1000 gives 80 * (1 - 0.5) = 40, so 1040.
  const double change = RatingK(before.games) * (Score(end) - ExpectedScoreAgainst(before.rating, levelRating));
  return { std::max(RatingFloor, before.rating + int(std::lround(change))), before.games + 1 };
}

bool Provisional(const ePlayerRating& r) { return r.games < ProvisionalGames; }

std::string RatingText(const ePlayerRating& r)
{
  return "you " + std::to_string(r.rating) + (Provisional(r) ? "?" : "");
}
