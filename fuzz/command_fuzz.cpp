// Command lines from a GUI, run on the kept position one after the other.
// The lines are only tamed where a valid command would legitimately run for
// ages: searches get a small depth and node limit, perft a small depth.
// Everything else goes in as it came.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/protocol/uci_command.h"

namespace
{

constexpr size_t MaxLines = 16;
constexpr int MaxPerftDepth = 3;
// Put after the input's own limits, which the later words override; "searchmoves"
// takes every word after it, so the limits go before that part.
const char* const SearchLimits = "depth 2 nodes 4000";

std::vector<std::string> split(const std::string& text, char separator)
{
  std::vector<std::string> parts;
  size_t start = 0;
  for(size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::string join(const std::vector<std::string>& words, size_t from, size_t to)
{
  std::string text;
  for(size_t i = from; i < to; ++i)
    text += (i > from ? " " : "") + words[i];
  return text;
}

// "infinite" and "ponder" would wait for a "stop" that never comes.
std::string tame_go(const std::vector<std::string>& words)
{
  size_t searchMoves = words.size();
  for(size_t i = 1; i < words.size(); ++i)
    if(words[i] == "searchmoves")
    {
      searchMoves = i;
      break;
    }
  std::string line = "go";
  for(size_t i = 1; i < searchMoves; ++i)
    if(words[i] != "infinite" && words[i] != "ponder")
      line += " " + words[i];
  line += std::string(" ") + SearchLimits;
  if(searchMoves < words.size())
    line += " " + join(words, searchMoves, words.size());
  return line;
}

std::string tame(const std::string& line)
{
  std::vector<std::string> words = split(line, ' ');
  const std::string& verb = words[0];
  if(verb == "go")
    return tame_go(words);
  // Read as the engine does: a number past the integer range is the largest, not a wrapped one.
  if(verb == "perft" && words.size() > 1 && std::strtoll(words[1].c_str(), nullptr, 10) > MaxPerftDepth)
    words[1] = std::to_string(MaxPerftDepth);
  return join(words, 0, words.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::vector<std::string> lines = split(std::string(reinterpret_cast<const char*>(data), size), '\n');
  UCI_Command channel;
  channel.Run("position startpos");
  for(size_t i = 0; i < lines.size() && i < MaxLines; ++i)
    if(!channel.Run(tame(lines[i])))
      break;
  return 0;
}
