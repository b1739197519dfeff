/*
 * Turns a finished game into a change of the player's rating and offers the rating for the menu
 * and the choice of level. The rating is read from its file at each use, so no copy in memory can
 * fall behind what RateGame stored.
 */
#include "game/game_rating.h"

#include <cstdio>
#include <string>

#include "game/chess_game.h"
#include "game/difficulty.h"
#include "game/player_rating_file.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "io/player_folder.h"

namespace
{

std::string RatingFile() { return xIo::PlayerFile(PlayerRatingName); }

} // namespace

eGameEnd PlayerEnd(const eChessGame& game)
{
  const std::string result = game.PgnResult();
  if(result == "*")
    return eGameEnd::Abandoned;
  // Tested before the score, which would otherwise make a resignation an ordinary loss.
  if(game.result == ResultResigned)
    return eGameEnd::Resigned;
  if(result == "1/2-1/2")
    return eGameEnd::Drawn;
  // The comparison flips the winner for Black: "0-1" with the player Black gives false != true, a
  // win.
  return (result == "1-0") != game.playerBlack ? eGameEnd::Won : eGameEnd::Lost;
}

void RateGame(eShell& shell)
{
  const eChessGame& game = shell.game;
  const eGameEnd end = PlayerEnd(game);
  // A game between two players is no game against a level.
  if(game.twoPlayers || !RatedGame(end, game.unrated))
    return;
  const ePlayerRating after =
    RatedAfter(LoadPlayerRating(RatingFile()), Difficulty(game.level).rating, end, game.unrated);
  std::string why = xIo::MakePlayerFolder();
  if(why.empty())
    why = StorePlayerRating(RatingFile(), after);
  if(!why.empty())
  {
    std::fprintf(stderr, "Varnok Chess: the rating is not kept: %s\n", why.c_str());
    shell.Tell(Say(SayRatingNotKept, { why }));
  }
}

std::string RatingCaption()
{
  const ePlayerRating r = LoadPlayerRating(RatingFile());
  return SuggestionCaption(r.rating, Provisional(r));
}

void TakeSuggestedLevel(eShell& shell)
{
  shell.game.level = SuggestedDifficulty(LoadPlayerRating(RatingFile()).rating);
}
