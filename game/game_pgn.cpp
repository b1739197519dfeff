/*
 * Builds the PGN text of a game and appends it to the player's file of finished games. RecordGame
 * first brings the opening up to date, then asks the engine for the movetext, joins both with the
 * tags and finally rates the game. AddToRecord is the shared way to the file; it tells the player
 * of a failure and also returns it, empty meaning success.
 */
#include <cstdio>
#include <ctime>

#include "game/difficulty.h"
#include "game/engine_text.h"
#include "game/pgn_game.h"
#include "game/game_folder_lock.h"
#include "game/pgn_record.h"
#include "game/game_rating.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "io/player_folder.h"
#include "io/safe_file.h"

namespace
{

std::string Today()
{
  const std::time_t now = std::time(nullptr);
  // Stands as the date when the local time cannot be had, question marks being PGN's form for
  // unknown parts.
  char date[16] = "????.??.??";
  std::tm local;
  if(localtime_r(&now, &local))
    std::strftime(date, sizeof(date), "%Y.%m.%d", &local);
  return date;
}

} // namespace

ePgnGame PgnTags(const eChessGame& played)
{
  ePgnGame game;
  game.date = Today();
  const std::string engine = std::string("Varnok Chess (") + difficulty_names[played.level] + ")";
  // The literal "Player" is also read back: a past game is shown from Black's side when its Black
  // tag equals it.
  game.white = played.twoPlayers ? played.whiteName : played.playerBlack ? engine : "Player";
  game.black = played.twoPlayers ? played.blackName : played.playerBlack ? "Player" : engine;
  game.result = played.PgnResult();
  game.fen = FenOfStart(played.start);
  return game;
}

std::string PgnRecord(const eChessGame& played, const eOpening* opening, const std::string& movetext,
                      const std::string& ending)
{
  ePgnGame game = PgnTags(played);
  game.movetext = movetext;
  game.ending = ending;
  if(opening)
  {
    game.eco = opening->eco;
    game.opening = opening->name;
  }
  return PgnGameText(game);
}

std::string AddToRecord(eShell& shell, const std::string& record)
{
  std::string why = shell.ending.otherCopy ? "another copy of the game keeps the record in " + PlayerFolderName()
                              : xIo::MakePlayerFolder();
  if(why.empty())
    why = xIo::AppendToFile(xIo::PlayerFile(xIo::FinishedGamesName), record);
  if(!why.empty())
  {
    std::fprintf(stderr, "Varnok Chess: the game is not recorded: %s\n", why.c_str());
    shell.Tell(Say(SayNotRecorded, { why }));
  }
  return why;
}

void RecordGame(eShell& shell)
{
  shell.openings.Update(shell.game);
  const std::string reply = AskEngine("pgn " + shell.game.start + " " + shell.game.MoveText());
  const std::string label = "pgn ";
  // Takes the first line after the label: in "pgn 1. e4 e5\n" the newline is at 12, so 12 - 4 = 8
  // characters are kept. Without the label nothing is appended, yet the game is still rated.
  if(reply.compare(0, label.size(), label) == 0)
    AddToRecord(shell, PgnRecord(shell.game, shell.openings.opening, reply.substr(label.size(), reply.find('\n') - label.size()),
                                 shell.game.Finished() ? shell.game.outcome : "abandoned for a new game"));
  RateGame(shell);
}
