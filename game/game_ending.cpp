#include <string>

#include "game/engine_text.h"
#include "game/game_ending.h"
#include "game/pgn_record.h"
#include "game/play_mode.h"
#include "game/sayings.h"
#include "game/shell.h"

namespace
{

// The search that judges a draw offer: enough to see the tactics of the moment, and quick
// on the handheld.
const char* const DrawJudgement = "go nodes 60000";
// The engine takes a draw only when it stands no better than this, by its evaluation (in
// centipawns, from its side) and by the material on the board (in pawns).
const int DrawFairScore = 25;
const int DrawFairMaterial = 0;
// Before this many moves of each side a draw offer is declined however the game stands: a
// game is not agreed drawn in its opening.
const size_t DrawOfferFirstMove = 20;

} // namespace

bool CanOfferDraw(const ePlayMode& play)
{
  return play.shell.game.InProgress() && play.turn.PlayerMoves();
}

void EndBy(ePlayMode& play, eResult result, const std::string& words)
{
  play.shell.game.result = result;
  play.shell.game.outcome = words;
  play.shell.soundCues.push_back(SoundGameEnd);
  RecordGame(play.shell);
  play.UpdateBoardPosition();
  play.shell.ShowGame();
  play.Unpick();
}

void Resign(ePlayMode& play)
{
  if(play.shell.game.InProgress())
    EndBy(play, ResultResigned, play.shell.game.PlayerBlack() ? "Black resigns" : "White resigns");
}

void OfferDraw(ePlayMode& play)
{
  if(!CanOfferDraw(play))
    return;
  // Between two players the other one has agreed, as the menu asked.
  if(play.shell.game.twoPlayers)
  {
    EndBy(play, ResultDrawAgreed, "draw agreed");
    return;
  }
  if(play.shell.game.Plies() < 2 * DrawOfferFirstMove)
  {
    play.shell.Tell(Say(SayDrawDeclinedEarly, { std::to_string(DrawOfferFirstMove) }));
    return;
  }
  // The player has the move: the search's score is the player's, the engine's is its negative.
  int score = 0;
  std::string placement;
  if(!ScoreOfReply(AskEngine(DrawJudgement), score) || !PlacementOfDiagram(AskEngine("d"), placement))
    return;
  const int engineScore = -score;
  const int engineMaterial = MaterialBalance(placement) * (play.shell.game.playerBlack ? 1 : -1);
  if(engineScore <= DrawFairScore && engineMaterial <= DrawFairMaterial)
  {
    EndBy(play, ResultDrawAgreed, "draw agreed");
    return;
  }
  play.shell.Tell(Say(engineMaterial > DrawFairMaterial ? SayDrawDeclinedAhead : SayDrawDeclinedBetter));
}
