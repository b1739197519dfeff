#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "game/engine_text.h"
#include "game/game.h"
#include "game/pgn_game.h"
#include "io/resource.h"
#include "ui/board.h"

namespace
{

const char* const PgnFile = "varnok-chess.pgn";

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
  FILE* file = std::fopen(xIo::Resource(PgnFile), "ab");
  if(!file)
  {
    std::fprintf(stderr, "%s: %s; the finished game is not recorded\n", xIo::resource.c_str(), std::strerror(errno));
    return;
  }
  std::fputs(PgnGameText(game).c_str(), file);
  std::fclose(file);
}
