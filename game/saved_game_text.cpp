/*
 * Turns a saved game into lines of "key: value" text and back. Writing produces one fixed layout;
 * reading takes each line by itself, finds its key and value through lower-case name tables and
 * fills the matching field. A bad line does not stop the reading: the first complaint is kept in
 * the result's fault and the other lines are still taken, so a caller must look at the fault
 * before relying on the rest.
 */
#include "game/saved_game_text.h"

#include <cctype>
#include <sstream>

#include "game/difficulty.h"

namespace
{

const char* const Sides[] = { "white", "black", nullptr };

std::string Trimmed(const std::string& text)
{
  // Includes \r, which std::getline leaves at the end of a line from a file with CR LF line ends.
  const char* const spaces = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(spaces);
  if(first == std::string::npos)
    return "";
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::string Lower(std::string text)
{
  for(char& c : text)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The words of the text, single-spaced.
std::string Words(const std::string& text)
{
  std::istringstream in(text);
  std::string words, word;
  while(in >> word)
    words += (words.empty() ? "" : " ") + word;
  return words;
}

// Index of the name in the null-terminated table, -1 when absent.
int IndexOf(const char* const* names, const std::string& name)
{
  for(int i = 0; names[i]; ++i)
    if(name == names[i])
      return i;
  return -1;
}

// Keeps the first fault only; later ones are dropped.
void Note(eSavedGame& game, const std::string& why)
{
  if(game.fault.empty())
    game.fault = why;
}

} // namespace

std::string SavedGameText(const eSavedGame& game)
{
  // Both names are written even when blank, since the reader knows a two-player game by the
  // presence of either line.
  const std::string players = game.twoPlayers ? "white: " + game.whiteName + "\nblack: " + game.blackName + "\n" : "";
  return std::string("side: ") + Sides[game.black] + "\ndifficulty: " + difficulty_names[game.difficulty] +
         (game.start.empty() ? "" : "\nstart: " + game.start) + "\nmoves: " + game.moves + "\n" + players;
}

eSavedGame ParseSavedGame(const std::string& text)
{
  // The start comes only with a game set up from a position, the players' names only with a
  // two-player game; the first three lines with every game.
  enum eField { FieldSide, FieldDifficulty, FieldMoves, FieldStart, FieldWhite, FieldBlack, FieldCount };
  // Works because the required fields come first in the enum: FieldStart is 3, so fields 0 to 2
  // are checked at the end. A new required field must go before it, with FieldNames in the same
  // order.
  const int RequiredFields = FieldStart;
  static const char* const FieldNames[] = { "side", "difficulty", "moves", "start", "white", "black", nullptr };
  eSavedGame game;
  bool seen[FieldCount] = {};
  std::istringstream lines(text);
  std::string line;
  for(int number = 1; std::getline(lines, line); ++number)
  {
    line = Trimmed(line);
    if(line.empty())
      continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const size_t colon = line.find(':');
    // Split at the first colon only, so a player's name may hold one: "white: A:B" gives "A:B".
    const int field = colon == std::string::npos ? -1 : IndexOf(FieldNames, Lower(Trimmed(line.substr(0, colon))));
    if(field < 0)
    {
      Note(game, where + "no \"side\", \"difficulty\" or \"moves\" before a colon");
      continue;
    }
    // A repeated key is a fault, yet its value is still read and replaces the earlier one.
    if(seen[field])
      Note(game, where + "a second \"" + FieldNames[field] + "\"");
    seen[field] = true;
    const std::string value = Trimmed(line.substr(colon + 1));
    if(field == FieldMoves || field == FieldStart)
    {
      (field == FieldMoves ? game.moves : game.start) = Words(value);
      continue;
    }
    if(field == FieldWhite || field == FieldBlack)
    {
      game.twoPlayers = true;
      (field == FieldWhite ? game.whiteName : game.blackName) = value;
      continue;
    }
    // "Side: Black" becomes "black", index 1 in Sides, so black is set. An unknown value leaves
    // the field as it was.
    const int index = IndexOf(field == FieldSide ? Sides : difficulty_names, Lower(value));
    if(index < 0)
      Note(game, where + "unknown " + FieldNames[field] + " \"" + value.substr(0, 20) + "\"");
    else if(field == FieldSide)
      game.black = index == 1;
    else
      game.difficulty = index;
  }
  // Runs last, so a missing line is reported only when no line before it was at fault.
  for(int field = 0; field < RequiredFields; ++field)
    if(!seen[field])
      Note(game, std::string("no \"") + FieldNames[field] + "\" line");
  return game;
}
