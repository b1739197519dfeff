/*
 * Turns the opening words of a query into a position and reports where its moves begin. A FEN is
 * first tried on a scratch position, so a bad one never reaches the caller's.
 */
#include "engine/protocol/start_words.h"

#include "engine/core/position.h"

namespace {

// A FEN's placement, side, castling and en passant fields come first; its counts are digits only.
const size_t FenFieldsNamed = 4, FenFields = 6;

bool is_count(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool read_start(const std::vector<std::string>& words, Position& pos, size_t& first) {
  first = 0;
  if (words.empty())
    return true;
  if (words[0] == "startpos") {
    pos.from_fen(StartPosition);
    first = 1;
    return true;
  }
  if (words[0] != "fen")
    return true;
  size_t end = 1 + FenFieldsNamed;
  if (words.size() < end)
    return false;
  // Five words are certain here; digit-only counts can carry end to 7, while a move such as "e2e4"
  // stops it.
  while (end < 1 + FenFields && end < words.size() && is_count(words[end]))
    ++end;
  std::string fen;
  for (size_t i = 1; i < end; ++i)
    fen += words[i] + " ";
  Position candidate(0);
  if (!candidate.from_fen(fen))
    return false;
  pos.Create(candidate, 0);
  first = end;
  return true;
}
