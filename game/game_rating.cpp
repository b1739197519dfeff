#include <cstdio>
#include <string>

#include "game/difficulty.h"
#include "game/game.h"
#include "game/player_rating_file.h"
#include "io/player_folder.h"
#include "ui/board.h"

namespace
{

std::string RatingFile() { return xIo::PlayerFile(PlayerRatingName); }

} // namespace

eGameEnd eGame::PlayerEnd() const
{
  const std::string result = PgnResult();
  if(result == "*")
    return eGameEnd::Abandoned;
  if(gameResult == ResultResigned)
    return eGameEnd::Resigned;
  if(result == "1/2-1/2")
    return eGameEnd::Drawn;
  return (result == "1-0") != boardView->flipped ? eGameEnd::Won : eGameEnd::Lost;
}

void eGame::RateGame()
{
  const eGameEnd end = PlayerEnd();
  if(!RatedGame(end, unrated))
    return;
  const ePlayerRating after = RatedAfter(LoadPlayerRating(RatingFile()), Difficulty(difficulty).rating, end, unrated);
  std::string why = xIo::MakePlayerFolder();
  if(why.empty())
    why = StorePlayerRating(RatingFile(), after);
  if(!why.empty())
  {
    std::fprintf(stderr, "Varnok Chess: the rating is not kept: %s\n", why.c_str());
    Tell("Your rating could not be kept: " + why + ".");
  }
}

std::string eGame::RatingCaption() const
{
  const ePlayerRating r = LoadPlayerRating(RatingFile());
  return SuggestionCaption(r.rating, Provisional(r));
}

void eGame::TakeSuggestedLevel()
{
  difficulty = SuggestedDifficulty(LoadPlayerRating(RatingFile()).rating);
  UpdateMenu();
}
