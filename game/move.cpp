/*
 * Checks, stores and writes moves in coordinate notation. Parse is the way in for unchecked text,
 * as the constructor only asserts its cells and piece.
 */
#include "game/move.h"

#include <cassert>
#include <cstring>

namespace
{
const char* const PromotionPieces = "qrbn";
}

bool IsCell(const std::string& text)
{
  return text.size() == 2 && text[0] >= 'a' && text[0] <= 'h' && text[1] >= '1' && text[1] <= '8';
}

eMove::eMove(const std::string& from_, const std::string& to_, char promotion_) : promotion(promotion_)
{
  assert(IsCell(from_) && IsCell(to_));
  assert(!promotion || std::strchr(PromotionPieces, promotion));
  // copy writes no terminator; the third character is still zero from the member's initializer.
  from_.copy(from, 2);
  to_.copy(to, 2);
}

eMove eMove::Parse(const std::string& text)
{
  if(text.size() != 4 && text.size() != 5)
    return eMove();
  const std::string from = text.substr(0, 2), to = text.substr(2, 2);
  const char piece = text.size() == 5 ? text[4] : '\0';
  if(!IsCell(from) || !IsCell(to) || (piece && !std::strchr(PromotionPieces, piece)))
    return eMove();
  return eMove(from, to, piece);
}

eMove eMove::PromotedTo(char piece) const
{
  // Needs a real move: the empty cells of no move would fail the constructor's assert.
  return eMove(from, to, piece);
}

std::string eMove::Text() const
{
  return std::string(from) + to + (promotion ? std::string(1, promotion) : "");
}
