#include "game/past_games_mode.h"


#include "game/annotated_pgn.h"
#include "game/engine_text.h"
#include "game/game_menu.h"
#include "game/modal.h"
#include "game/pgn_review.h"
#include "game/review_mode.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "io/file_text.h"
#include "io/player_folder.h"

namespace
{

// The game as the engine replays it from its moves in SAN; false, and the player told why,
// when it cannot be.
bool Replayed(eShell& shell, const ePgnEntry& entry, eChessGame& game)
{
  std::string moves, why;
  if(!CoordinatesOfGame(entry, moves, why))
  {
    shell.Tell(Say(SayCannotReplay, { why }));
    return false;
  }
  game.playerBlack = entry.black == "Player";
  game.start = StartOfGame(entry);
  return ParseMoves(moves, game.moves);
}

} // namespace

void OpenPastGames(eShell& shell)
{
  // Read when the list opens, not again while it pages; the file is never written here. Of a
  // record larger than the reader takes, its end: the newest games.
  const std::string name = xIo::PlayerFile(xIo::FinishedGamesName);
  const xIo::eFileText file = xIo::ReadFileText(name, MaxPgnBytes, xIo::eFilePart::End);
  if(file.missing)
  {
    shell.Tell(Say(SayNoRecord));
    return;
  }
  std::vector<ePgnEntry> games;
  std::string why = file.error;
  if(why.empty() && !ReadPgn(file.cut ? file.text.substr(FirstWholeGame(file.text)) : file.text, games, why))
    why = file.cut ? why + " in its last " + std::to_string(MaxPgnBytes >> 20) + " MB" : why;
  if(!why.empty())
  {
    shell.Tell(Say(SayRecordUnreadable, { name, why }));
    return;
  }
  shell.Enter(std::make_unique<ePastGamesMode>(shell, WithoutAnnotatedOriginals(games)));
}

ePastGamesMode::ePastGamesMode(eShell& shell_, std::vector<ePgnEntry> games_) : games(std::move(games_)), shell(shell_)
{
}

void ePastGamesMode::Enter()
{
  ShowPage(0);
}

void ePastGamesMode::ShowPage(size_t page)
{
  shell.Enter(eModal::Menu(shell, PastGamesMenu(games, page), [this](const std::string& key) { Choose(key); }));
}

void ePastGamesMode::Choose(const std::string& key)
{
  // The list numbers its lines.
  if(key.compare(0, 4, "page") == 0)
  {
    ShowPage(std::stoul(key.substr(4)));
    return;
  }
  eShell& owner = shell;
  const size_t index = key.compare(0, 4, "game") == 0 ? std::stoul(key.substr(4)) : games.size();
  const bool picked = index < games.size();
  const ePgnEntry chosen = picked ? games[index] : ePgnEntry();
  owner.Leave(*this); // gone from here on
  eChessGame game;
  if(picked && Replayed(owner, chosen, game))
  {
    auto review = std::make_unique<eReviewMode>(owner, game, true, RecordOfGame(chosen));
    review->review.recorded = chosen.annotated;
    owner.Enter(std::move(review));
  }
}
