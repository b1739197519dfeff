#include <string>

#include "game/engine_text.h"
#include "game/game.h"
#include "game/game_menu.h"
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
  }
  OpenDialog(&menu, PastGamesMenu(pastGames, page));
}

void eGame::OpenPastGame(size_t index)
{
  if(index >= pastGames.size())
    return;
  const ePgnEntry game = pastGames[index];
  pastGames.clear();
  std::string san;
  for(const std::string& move : game.moves)
    san += " " + move;
  const std::string reply = AskEngine("fromsan startpos" + san);
  if(reply.find("illegal") != std::string::npos || game.moves.empty())
  {
    Tell("That game cannot be replayed: " + (game.moves.empty() ? std::string("it has no moves") : reply));
    return;
  }
  ApplyCell(nullptr);
  ReviewMoves(reply.substr(0, reply.find('\n')), game.black == "Player", true);
}
