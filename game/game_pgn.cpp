#include <cstdio>
#include <ctime>

#include "game/engine_text.h"
#include "game/game.h"
#include "game/pgn_game.h"
#include "io/player_folder.h"
#include "io/safe_file.h"
#include "ui/board.h"

namespace
{

std::string Today()
{
  const std::time_t now = std::time(nullptr);
  char date[16] = "????.??.??";
  std::tm local;
  if(localtime_r(&now, &local))
    std::strftime(date, sizeof(date), "%Y.%m.%d", &local);
  return date;
}

} // namespace

void eGame::RecordFinishedGame()
{
  const std::string reply = AskEngine("pgn " + moveList);
  const std::string label = "pgn ";
  if(reply.compare(0, label.size(), label) != 0)
    return;
  ePgnGame game;
  game.date = Today();
  const std::string engine = std::string("Varnok Chess (") + difficulty_names[difficulty] + ")";
  game.white = boardView->flipped ? engine : "Player";
  game.black = boardView->flipped ? "Player" : engine;
  // Checkmate is won by the side that moved last; every other end is a draw.
  game.result = gameResult != ResultMate ? "1/2-1/2" : plyCount % 2 == 1 ? "1-0" : "0-1";
  game.movetext = reply.substr(label.size(), reply.find('\n') - label.size());
  game.ending = outcome;
  std::string why = xIo::MakePlayerFolder();
  if(why.empty())
    why = xIo::AppendToFile(xIo::PlayerFile(xIo::FinishedGamesName), PgnGameText(game));
  if(why.empty())
    return;
  std::fprintf(stderr, "Varnok Chess: the finished game is not recorded: %s\n", why.c_str());
  Tell("The finished game could not be added to the record of games: " + why + ".");
}
