#include "game/chess_game.h"

#include <algorithm>
#include <sstream>

#include "game/difficulty.h"

bool ParseMoves(const std::string& text, std::vector<eMove>& moves)
{
  std::istringstream words(text);
  std::string word;
  moves.clear();
  while(words >> word)
  {
    const eMove move = eMove::Parse(word);
    if(move.None())
      return false;
    moves.push_back(move);
  }
  return true;
}

std::string MovesText(const std::vector<eMove>& moves, size_t count)
{
  std::string text;
  for(size_t i = 0; i < count && i < moves.size(); ++i)
    text += (i ? " " : "") + moves[i].Text();
  return text;
}

bool BlackStartsFrom(const std::string& start)
{
  return FenOfStart(start).find(" b ") != std::string::npos;
}

std::string FenOfStart(const std::string& start)
{
  const std::string fen = "fen ";
  return start.compare(0, fen.size(), fen) == 0 ? start.substr(fen.size()) : "";
}

size_t PlyOfStart(const std::string& start)
{
  std::istringstream fields(FenOfStart(start));
  std::string skipped;
  for(int i = 0; i < 5; ++i)
    fields >> skipped;
  int number = 1;
  fields >> number;
  return size_t(std::max(number, 1) - 1) * 2 + BlackStartsFrom(start);
}

bool eChessGame::BlackStarts() const
{
  return BlackStartsFrom(start);
}

std::string eChessGame::MoveText() const
{
  return MovesText(moves, moves.size());
}

eMove eChessGame::LastMove() const
{
  return moves.empty() ? eMove() : moves.back();
}

std::string eChessGame::PositionCommand(size_t plies) const
{
  return "position " + start + (plies ? " moves " + MovesText(moves, plies) : "");
}

std::string eChessGame::PgnResult() const
{
  switch(result)
  {
  case ResultMate:
    // Won by the side that moved last.
    return BlackToMove() ? "1-0" : "0-1";
  case ResultResigned:
    // By the player, who in a two-player game is the side to move.
    return PlayerBlack() ? "1-0" : "0-1";
  case ResultStalemate:
  case ResultDraw:
  case ResultDrawAgreed:
    return "1/2-1/2";
  default:
    return "*";
  }
}

std::string eChessGame::EndText() const
{
  // Between two players the winner is named by side: the one mated or resigning has the move.
  if(twoPlayers && (result == ResultMate || result == ResultResigned))
    return BlackToMove() ? "white wins" : "black wins";
  if(result == ResultMate)
    return PlayerToMove() ? "you lose" : "you win"; // the side to move is the one mated
  if(result == ResultResigned)
    return "you lose";
  if(result == ResultDrawAgreed)
    return "agreed";
  return result == ResultStalemate ? "draw" : "no winner";
}

bool eChessGame::TakenBack(eChessGame& before) const
{
  // Back past the player's last move to the player's turn before it.
  size_t keep = moves.size();
  do
  {
    if(keep == 0)
      return false;
    --keep;
  } while(!twoPlayers && BlackToMoveAfter(keep) != playerBlack);
  before = *this;
  before.moves.resize(keep);
  before.result = ResultNone;
  before.outcome.clear();
  before.drawReason.clear();
  before.unrated = true;
  return true;
}

void eChessGame::Restart()
{
  moves.clear();
  result = ResultNone;
  outcome.clear();
  drawReason.clear();
  unrated = false;
}

#ifdef VARNOK_CHECKS
bool eChessGame::IsOk() const
{
  for(const eMove& move : moves)
    if(move.None())
      return false;
  // Only an ended game has words for its end, and only a drawn one a reason.
  const bool endSaid = Finished() || outcome.empty();
  const bool drawSaid = drawReason.empty() || result == ResultDraw;
  const bool named = !twoPlayers || (!whiteName.empty() && !blackName.empty());
  return level >= 0 && level < DifficultyCount() && endSaid && drawSaid && named && !start.empty();
}
#endif
