#include "game/review_analysis.h"

#include <algorithm>
#include <sstream>

#include "game/engine_text.h"

namespace
{

// Each position is searched in slices of this many nodes, the table kept between them, so a
// frame holds a slice even on the handheld; a position gets this many nodes in all, counted
// as the searches report them (they stop at their first check past the limit).
const int SliceNodes = 2000;
const long long NodesPerPosition = 40000;
// Where the move played was the engine's choice, the best of the other moves gets this many
// more nodes: enough to tell a move that alone holds the position from one of several.
const long long NodesForSecond = 4000;

std::string Joined(const std::vector<std::string>& words)
{
  std::string text;
  for(const std::string& word : words)
    text += (text.empty() ? "" : " ") + word;
  return text;
}

} // namespace

std::string PositionCommand(const std::vector<std::string>& moves, const std::string& start)
{
  return "position " + start + std::string(moves.empty() ? "" : " moves ") + Joined(moves);
}

eReviewAnalysis::eReviewAnalysis(const std::vector<std::string>& gameMoves, const std::string& gameStart)
  : moves(gameMoves), start(gameStart), positions(gameMoves.size() + 1)
{
}

void eReviewAnalysis::SetEnginePosition(size_t k)
{
  if(engineAt == k)
    return;
  if(engineAt != NoPosition && engineAt + 1 == k)
    AskEngine("position moves " + moves[k - 1]);
  else
    AskEngine(PositionCommand(std::vector<std::string>(moves.begin(), moves.begin() + k), start));
  engineAt = k;
}

void eReviewAnalysis::Step()
{
  if(Complete())
    return;
  const size_t k = analysed;
  ePositionAnalysis& position = positions[k];
  SetEnginePosition(k);
  if(nodesSpent == 0 && otherMoves.empty())
  {
    // A game over by the rules scores as the rules say, whatever a search would make of going on.
    position.ending = k == moves.size() ? OutcomeWords(AskEngine("outcome")) : "";
    if(!position.ending.empty())
    {
      position.score = position.ending == "checkmate" ? -MateScore : 0;
      ++analysed;
      return;
    }
    // The review starts from an empty table, whatever the engine searched before; each
    // position then starts from what the game's earlier positions left in it.
    if(k == 0)
      AskEngine("setoption name Clear Hash");
  }
  const bool second = !otherMoves.empty();
  const std::string reply =
    AskEngine("go nodes " + std::to_string(SliceNodes) + (second ? " searchmoves " + otherMoves : ""));
  int score = 0;
  std::string move;
  const bool searched = ScoreOfReply(reply, score) && BestMoveOfReply(reply, move);
  if(searched && second)
  {
    position.hasSecond = true;
    position.second = score;
  }
  else if(searched)
  {
    position.score = score;
    position.line = LineOfReply(reply);
    if(position.line.empty() || position.line[0] != move)
      position.line.assign(1, move);
  }
  nodesSpent += std::max(NodesOfReply(reply), (long long)SliceNodes);
  if(searched && nodesSpent < (second ? NodesForSecond : NodesPerPosition))
    return;
  nodesSpent = 0;
  if(!second && searched && k < moves.size() && position.Best() == moves[k])
  {
    // The move played was the engine's: how good the best of the others is says whether it was the only one.
    for(const std::string& other : WordsOfReply(AskEngine("legalmoves")))
      if(other != moves[k])
        otherMoves += (otherMoves.empty() ? "" : " ") + other;
    if(!otherMoves.empty())
      return;
  }
  otherMoves.clear();
  Conclude(k);
  ++analysed;
}

void eReviewAnalysis::Conclude(size_t k)
{
  ePositionAnalysis& position = positions[k];
  if(!position.line.empty())
    position.lineSan = WordsOfReply(AskEngine("san " + Joined(position.line)));
  std::string bookMove;
  position.book = (k == 0 || positions[k - 1].book) && BookMoveOfReply(AskEngine("bookmove"), bookMove);
}

void eReviewAnalysis::Finish()
{
  while(!Complete())
    Step();
}
