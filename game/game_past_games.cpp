#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "game/engine_text.h"
#include "game/game.h"
#include "game/game_menu.h"
#include "io/player_folder.h"

void eGame::ShowPastGames(size_t first)
{
  if(first == 0)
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
  }
  OpenDialog(&menu, PastGamesMenu(pastGames, first));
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
