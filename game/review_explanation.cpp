#include "game/review_explanation.h"

#include <algorithm>

namespace
{

// A reply shown in full up to this many plies, or to a mate within this many.
const size_t ReplyPlies = 3;
const size_t MateReplyPlies = 5;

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

std::string PunishmentText(const std::vector<std::string>& replySan, size_t plies)
{
  if(replySan.empty())
    return "";
  for(size_t i = 0; i < std::min(replySan.size(), MateReplyPlies); ++i)
    if(replySan[i].back() == '#')
      return NumberedLine(replySan, plies, i + 1) + " follows.";
  return "Then " + NumberedLine(replySan, plies, ReplyPlies) + ".";
}
