#include "game/retry_check.h"

#include "engine/protocol/engine_front.h"
#include "game/engine_text.h"
#include "game/review_scale.h"

namespace
{

// A move found again is one that keeps the Win% within this of the best: below the drop that
// labels a move an inaccuracy (5), so that a labelled move is never found again.
const double RetryAllowance = 4;
// Each search's nodes: what the review gives a position.
const int RetryNodes = 40000;

} // namespace

bool KeepsChances(int bestScore, int triedScore)
{
  return WinPercent(bestScore) - WinPercent(triedScore) <= RetryAllowance;
}

void eRetryCheck::Search(const std::string& searchMoves)
{
  AskEngine(position);
  AskEngine("setoption name Clear Hash");
  const std::string only = searchMoves.empty() ? "" : " searchmoves " + searchMoves;
  begin_engine_reply("go nodes " + std::to_string(RetryNodes) + only);
  state = Searching;
}

void eRetryCheck::Begin(const std::string& positionCommand, const std::string& tried)
{
  if(positionCommand != position)
    Stop();
  position = positionCommand;
  move = tried;
  if(bestKnown && move == bestMove)
  {
    triedScore = bestScore;
    state = Kept;
    return;
  }
  Search(bestKnown ? move : "");
}

eRetryCheck::eState eRetryCheck::Poll()
{
  if(state != Searching)
    return state;
  std::string reply;
  switch(poll_engine_reply(reply))
  {
  case EngineWork::Running:
    return state;
  case EngineWork::Idle:
    // Stopped by someone else's question to the engine: asked again.
    Search(bestKnown ? move : "");
    return state;
  case EngineWork::Answered:
    break;
  }
  int score = 0;
  std::string best;
  const bool searched = ScoreOfReply(reply, score) && BestMoveOfReply(reply, best);
  AskEngine(position);
  if(!bestKnown)
  {
    bestKnown = searched;
    bestScore = score;
    bestMove = best;
    if(searched && move != bestMove)
    {
      Search(move);
      return state;
    }
  }
  triedScore = move == bestMove ? bestScore : score;
  state = searched && KeepsChances(bestScore, triedScore) ? Kept : Fell;
  return state;
}

void eRetryCheck::Stop()
{
  if(state == Searching)
    stop_engine_reply();
  state = Idle;
  bestKnown = false;
  position.clear();
}
