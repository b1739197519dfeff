#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "game/annotated_pgn.h"
#include "game/pgn_review.h"
#include "game/game.h"
#include "game/game_menu.h"
#include "game/review.h"
#include "io/player_folder.h"

void eGame::ShowPastGames(size_t page)
{
  if(page == 0)
  {
    // Read afresh each time the list opens; the file is never written here.
    std::ifstream file(xIo::PlayerFile(xIo::FinishedGamesName), std::ios::binary);
    if(!file)
    {
      Tell("No game has been recorded yet.");
      return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string why;
    if(!ReadPgn(text.str(), pastGames, why))
    {
      Tell("The record of games cannot be read: " + why + ".");
      return;
    }
    pastGames = WithoutAnnotatedOriginals(pastGames);
  }
  OpenDialog(&menu, PastGamesMenu(pastGames, page));
}

void eGame::OpenPastGame(size_t index)
{
  if(index >= pastGames.size())
    return;
  const ePgnEntry game = pastGames[index];
  pastGames.clear();
  std::string moves, why;
  if(!CoordinatesOfGame(game, moves, why))
  {
    Tell("That game cannot be replayed: " + why);
    return;
  }
  ApplyCell(nullptr);
  ReviewMoves(moves, game.black == "Player", true);
  review->record = RecordOfGame(game);
  review->recorded = game.annotated;
}
