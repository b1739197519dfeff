#include <string>

#include "game/annotated_pgn.h"
#include "game/game.h"
#include "game/game_menu.h"
#include "game/pgn_review.h"
#include "game/review.h"
#include "io/file_text.h"
#include "io/player_folder.h"

void eGame::ShowPastGames(size_t page)
{
  if(pastGames.empty())
  {
    // Read when the list opens, not again while it pages; the file is never written here. Of a record
    // larger than the reader takes, its end: the newest games.
    const std::string name = xIo::PlayerFile(xIo::FinishedGamesName);
    const xIo::eFileText file = xIo::ReadFileText(name, MaxPgnBytes, xIo::eFilePart::End);
    if(file.missing)
    {
      Tell("No game has been recorded yet.");
      return;
    }
    std::string why = file.error;
    if(why.empty() && !ReadPgn(file.cut ? file.text.substr(FirstWholeGame(file.text)) : file.text, pastGames, why))
      why = file.cut ? why + " in its last " + std::to_string(MaxPgnBytes >> 20) + " MB" : why;
    if(!why.empty())
    {
      Tell("The record of games " + name + " cannot be read: " + why + ".");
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
