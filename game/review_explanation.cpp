#include "game/review_explanation.h"

#include <algorithm>
#include <cctype>

namespace
{

// A reply shown in full up to this many plies, or to a mate within this many.
const size_t ReplyPlies = 3;
const size_t MateReplyPlies = 5;
// Material a reply wins is counted over at most this many of its plies: a capture and the
// recaptures that settle it.
const size_t LossPlies = 6;

// "the knight", "a pawn", "two pawns"; "material" for a loss no one piece names.
std::string LossWords(const eMaterialLoss& loss)
{
  static const char* const PawnCounts[] = { "", "a pawn", "two pawns", "three pawns" };
  switch(loss.piece)
  {
  case 'n':
    return "the knight";
  case 'b':
    return "the bishop";
  case 'r':
    return "the rook";
  case 'q':
    return "the queen";
  default:
    return loss.piece == 'p' && loss.pawns < 4 ? PawnCounts[loss.pawns] : "material";
  }
}

} // namespace

std::string VerdictComment(const eVerdict& verdict, const std::string& betterSan)
{
  const std::string name = VerdictName(verdict) + ".";
  return betterSan.empty() ? name : name + " " + betterSan + " was best.";
}

std::string NumberedLine(const std::vector<std::string>& san, size_t plies, size_t count)
{
  std::string text;
  for(size_t i = 0; i < std::min(count, san.size()); ++i)
  {
    const size_t ply = plies + i, number = ply / 2 + 1;
    if(ply % 2 == 0)
      text += (i ? " " : "") + std::to_string(number) + ". ";
    else if(i == 0)
      text += std::to_string(number) + "...";
    else
      text += " ";
    text += san[i];
  }
  return text;
}

eMaterialLoss MaterialLoss(eBoardPlacement board, const std::vector<std::string>& reply)
{
  eMaterialLoss most;
  int loss = 0;
  std::string lost;
  for(size_t i = 0; i < std::min(reply.size(), LossPlies); ++i)
  {
    const char taken = board.Play(reply[i]);
    // The answer's own moves take from the side that made the move; that side's take back.
    const bool answer = i % 2 == 0;
    loss += answer ? PieceWorth(taken) : -PieceWorth(taken);
    if(answer && taken != ' ')
      lost += char(std::tolower(taken));
    const bool settled = i % 2 == 1 || i + 1 == reply.size();
    if(!settled || loss <= most.pawns)
      continue;
    // Shown up to the capture: a quiet answer after it changes nothing.
    most.plies = answer || taken != ' ' ? i + 1 : i;
    most.pawns = loss;
    most.piece = ' ';
    for(char piece : lost)
      if(PieceWorth(piece) <= loss && PieceWorth(piece) > PieceWorth(most.piece))
        most.piece = piece;
  }
  return most;
}

std::string PunishmentText(const std::vector<std::string>& replySan, size_t plies, const eMaterialLoss& loss)
{
  if(replySan.empty())
    return "";
  for(size_t i = 0; i < std::min(replySan.size(), MateReplyPlies); ++i)
    if(replySan[i].back() == '#')
      return NumberedLine(replySan, plies, i + 1) + " follows.";
  if(loss.plies > 0)
    return "Loses " + LossWords(loss) + ": " + NumberedLine(replySan, plies, loss.plies) + ".";
  return "Then " + NumberedLine(replySan, plies, ReplyPlies) + ".";
}
