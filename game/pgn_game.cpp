/*
 * Builds the record in two steps: the tags, their values escaped by Quoted, then movetext, ending
 * and result joined into one string and wrapped word by word. Fields go out as given; nothing
 * checks that the moves or the result make sense.
 */
#include "game/pgn_game.h"

#include <sstream>

namespace
{

const size_t MaxLine = 79;

// Tag values escape backslashes and quotes.
std::string Quoted(const std::string& value)
{
  std::string text = "\"";
  for(char c : value)
    text += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return text + "\"";
}

} // namespace

std::string PgnGameText(const ePgnGame& game)
{
  const struct
  {
    const char* name;
    std::string value;
  } tags[] = {
    { "Event", "Varnok Chess game" }, { "Site", "?" },         { "Date", game.date },     { "Round", "-" },
    { "White", game.white },          { "Black", game.black }, { "Result", game.result },
  };
  std::string text;
  for(const auto& tag : tags)
    text += std::string("[") + tag.name + " " + Quoted(tag.value) + "]\n";
  if(!game.fen.empty())
    text += "[SetUp \"1\"]\n[FEN " + Quoted(game.fen) + "]\n";
  // The ECO code alone decides on both tags: an opening name without a code is not written.
  if(!game.eco.empty())
    text += "[ECO " + Quoted(game.eco) + "]\n[Opening " + Quoted(game.opening) + "]\n";
  for(const auto& tag : game.moreTags)
    text += "[" + tag.first + " " + Quoted(tag.second) + "]\n";
  text += "\n";

  std::string tokens = game.movetext;
  if(!game.ending.empty())
    tokens += (tokens.empty() ? "{" : " {") + game.ending + "}";
  tokens += (tokens.empty() ? "" : " ") + game.result;
  std::istringstream words(tokens);
  std::string line, word, more;
  while(words >> word)
  {
    // A comment stays on one line where it fits, so that readers see "[%eval 0.35]" whole.
    while(word[0] == '{' && word.back() != '}' && words >> more)
      word += " " + more;
    // The 1 is the joining space: a line of 70 characters takes a word of 8 to reach 79, while one
    // of 9 starts a new line. A comment longer than 79 gets a line to itself.
    if(!line.empty() && line.size() + 1 + word.size() > MaxLine)
    {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return text + line + "\n\n";
}
