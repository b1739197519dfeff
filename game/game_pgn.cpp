#include <cstdio>
#include <ctime>

#include "game/difficulty.h"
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

std::string eGame::PgnResult() const
{
  switch(gameResult)
  {
  case ResultMate:
    // Won by the side that moved last.
    return plyCount % 2 == 1 ? "1-0" : "0-1";
  case ResultResigned:
    return boardView->flipped ? "1-0" : "0-1";
  case ResultStalemate:
  case ResultDraw:
  case ResultDrawAgreed:
    return "1/2-1/2";
  default:
    return "*";
  }
}

ePgnGame eGame::PgnTags() const
{
  ePgnGame game;
  game.date = Today();
  const std::string engine = std::string("Varnok Chess (") + difficulty_names[difficulty] + ")";
  game.white = boardView->flipped ? engine : "Player";
  game.black = boardView->flipped ? "Player" : engine;
  game.result = PgnResult();
  return game;
}

std::string eGame::PgnRecord(const std::string& movetext, const std::string& ending) const
{
  ePgnGame game = PgnTags();
  game.movetext = movetext;
  game.ending = ending;
  if(opening)
  {
    game.eco = opening->eco;
    game.opening = opening->name;
  }
  return PgnGameText(game);
}

std::string eGame::AddToRecord(const std::string& record)
{
  std::string why = otherCopy ? "another copy of the game keeps the record in " + PlayerFolderName()
                              : xIo::MakePlayerFolder();
  if(why.empty())
    why = xIo::AppendToFile(xIo::PlayerFile(xIo::FinishedGamesName), record);
  if(!why.empty())
  {
    std::fprintf(stderr, "Varnok Chess: the game is not recorded: %s\n", why.c_str());
    Tell("The game could not be added to the record of games: " + why + ".");
  }
  return why;
}

void eGame::RecordGame()
{
  UpdateOpening();
  const std::string reply = AskEngine("pgn " + moveList);
  const std::string label = "pgn ";
  if(reply.compare(0, label.size(), label) == 0)
    AddToRecord(PgnRecord(reply.substr(label.size(), reply.find('\n') - label.size()),
                          Finished() ? outcome : "abandoned for a new game"));
  RateGame();
}
