/*
 * Turns the labelled moves of a finished review into mistakes to try again and adds the player's
 * own to a deck on disk. Each one is built from the review's moves and verdicts plus a FEN asked
 * of the engine, which moves the engine's position away from the review's. The side is settled
 * first, by the name in the game's record.
 */
#include "game/review_mistakes.h"

#include "game/board_placement.h"
#include "game/engine_text.h"
#include "game/review.h"
#include "game/sayings.h"
#include "game/shell.h"
#include "io/player_folder.h"
#include "ui/board.h"

namespace
{

const char* const PlayerName = "Player";

// The FEN of the position after the game's first plies, with the move counts the board
// diagram leaves out.
std::string FenAfter(const eReview& review, size_t plies)
{
  const std::vector<std::string> played(review.moves.begin(), review.moves.begin() + long(plies));
  AskEngine(PositionCommand(played, review.start));
  std::string fen;
  FenOfDiagram(AskEngine("d"), fen);
  return FenWithCounts(fen, review.start, played);
}

} // namespace

std::vector<eMistake> MistakesOfSide(eReview& review, bool black)
{
  std::vector<eMistake> mistakes;
  // Judged bounds k by the analysed positions, so moves[k - 1] exists; steps of two stay on one
  // side.
  for(size_t k = review.FirstMoveOf(black); review.Judged(k); k += 2)
  {
    const eJudgement judgement = review.Verdict(k).judgement;
    if(!Labelled(judgement))
      continue;
    eMistake mistake;
    mistake.date = review.record.date;
    mistake.judgement = judgement;
    // The opponent's move that led to it sets the position, as the last move does in play.
    const size_t setUp = k >= 2 ? k - 2 : 0;
    // For k = 5 this is the position after 3 plies; moves[3] is then the setting and moves[4] the
    // move played.
    mistake.fen = FenAfter(review, setUp);
    mistake.setting = k >= 2 ? review.moves[k - 2] : "";
    mistake.played = review.moves[k - 1];
    mistake.best = review.analysis.Position(k - 1).Best();
    mistakes.push_back(mistake);
  }
  // Otherwise the next analysis step could add its move to the wrong position.
  review.analysis.PositionTaken();
  return mistakes;
}

bool PlayerSide(const ePgnGame& record, bool& black)
{
  // Black is tested first, so it wins when both sides bear the name.
  black = record.black == PlayerName;
  return black || record.white == PlayerName;
}

bool RetriedSide(const eShell& shell, const eReview& review)
{
  bool black = shell.views.board->flipped;
  PlayerSide(review.record, black);
  return black;
}

bool HasMistakes(const eReview& review, bool black)
{
  for(size_t k = review.FirstMoveOf(black); review.Judged(k); k += 2)
    if(Labelled(review.Verdict(k).judgement))
      return true;
  return false;
}

void KeepReviewedMistakes(eShell& shell, eReview& review)
{
  bool black = false;
  if(shell.ending.otherCopy || !PlayerSide(review.record, black))
    return;
  const std::vector<eMistake> mistakes = MistakesOfSide(review, black);
  if(mistakes.empty())
    return;
  const std::string name = xIo::PlayerFile(MistakeDeckName);
  const eMistakeDeckFile file = LoadMistakeDeck(name);
  // An empty string means success; when storing is not allowed, only the notice is told.
  std::string why = file.storeAllowed ? xIo::MakePlayerFolder() : "";
  if(why.empty() && file.storeAllowed)
    why = StoreMistakeDeck(name, WithMistakes(file.deck, mistakes));
  if(!file.notice.empty())
    shell.Tell(file.notice);
  if(!why.empty())
    shell.Tell(Say(SayMistakesNotKept, { why }));
}
