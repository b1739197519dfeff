#include <string>

#include "game/engine_text.h"
#include "game/game.h"
#include "ui/board.h"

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
const int DrawOfferFirstMove = 20;

} // namespace

bool eGame::CanOfferDraw() const
{
  return InProgress() && moveState == PlayerTurn;
}

void eGame::EndBy(eResult result, const std::string& words)
{
  gameResult = result;
  outcome = words;
  soundCues.push_back(SoundGameEnd);
  RecordGame();
  UpdateBoardPosition();
  ShowGame();
  ApplyCell(nullptr);
}

void eGame::Resign()
{
  if(InProgress())
    EndBy(ResultResigned, boardView->flipped ? "Black resigns" : "White resigns");
}

void eGame::OfferDraw()
{
  if(!CanOfferDraw())
    return;
  if(plyCount < 2 * DrawOfferFirstMove)
  {
    Tell("Quillfern declines the draw: it is too early, before move " + std::to_string(DrawOfferFirstMove) + ".");
    return;
  }
  // The player has the move: the search's score is the player's, the engine's is its negative.
  int score = 0;
  std::string placement;
  if(!ScoreOfReply(AskEngine(DrawJudgement), score) || !PlacementOfDiagram(AskEngine("d"), placement))
    return;
  const int engineScore = -score;
  const int engineMaterial = MaterialBalance(placement) * (boardView->flipped ? 1 : -1);
  if(engineScore <= DrawFairScore && engineMaterial <= DrawFairMaterial)
  {
    EndBy(ResultDrawAgreed, "draw agreed");
    return;
  }
  Tell(std::string("Quillfern declines the draw: ") +
       (engineMaterial > DrawFairMaterial ? "it is ahead in material." : "it judges its position better."));
}
