#include "game/saved_game_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "game/difficulty.h"

namespace
{

const char* const Sides[] = { "white", "black", nullptr };
const char* const Yes = "yes";
const char* const No = "no";
// Far beyond any clock a game is played on (a year); a larger figure is no time.
const int64_t MaxMilliseconds = int64_t(366) * 24 * 3600 * 1000;

std::string Trimmed(const std::string& text)
{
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

void Note(eSavedGame& game, const std::string& why)
{
  if(game.fault.empty())
    game.fault = why;
}

// Whole milliseconds, any number of them; false for any other word or one too large.
bool ReadTimes(const std::string& text, std::vector<int64_t>& times)
{
  std::istringstream words(text);
  std::vector<int64_t> read;
  for(std::string word; words >> word;)
  {
    if(word.size() > 12 || word.find_first_not_of("0123456789") != std::string::npos ||
       std::stoll(word) > MaxMilliseconds)
      return false;
    read.push_back(std::stoll(word));
  }
  times = read;
  return true;
}

std::string TimesText(const std::vector<int64_t>& times)
{
  std::string text;
  for(const int64_t t : times)
    text += (text.empty() ? "" : " ") + std::to_string(t);
  return text;
}

// The first three are needed with every game; the others only say more: the start of a game
// set up from a position, the players' names with a two-player game.
enum eField
{
  FieldSide,
  FieldDifficulty,
  FieldMoves,
  FieldStart,
  FieldWhite,
  FieldBlack,
  FieldUnrated,
  FieldControl,
  FieldClocks,
  FieldMoveTimes,
  FieldCount
};
const int NeededFields = FieldStart;
const char* const FieldNames[] = { "side",    "difficulty",   "moves",  "start",      "white", "black",
                                   "unrated", "time control", "clocks", "move times", nullptr };

// The lower-case value of a field other than the moves into the game; false when it is none.
bool ReadField(eField field, const std::string& value, eSavedGame& game)
{
  std::vector<int64_t> times;
  switch(field)
  {
  case FieldSide:
  case FieldDifficulty:
  {
    const int index = IndexOf(field == FieldSide ? Sides : difficulty_names, value);
    if(index >= 0 && field == FieldSide)
      game.black = index == 1;
    else if(index >= 0)
      game.difficulty = index;
    return index >= 0;
  }
  case FieldUnrated:
    game.unrated = value == Yes;
    return value == Yes || value == No;
  case FieldControl:
    return ReadTimeControlTag(value, game.control);
  case FieldClocks:
    if(!ReadTimes(value, times) || times.size() != 2)
      return false;
    std::copy(times.begin(), times.end(), game.left);
    return true;
  case FieldMoveTimes:
    return ReadTimes(value, game.moveTimes);
  default:
    return false;
  }
}

} // namespace

std::string SavedGameText(const eSavedGame& game)
{
  const std::string players = game.twoPlayers ? "white: " + game.whiteName + "\nblack: " + game.blackName + "\n" : "";
  std::string text = std::string("side: ") + Sides[game.black] + "\ndifficulty: " + difficulty_names[game.difficulty] +
                     (game.start.empty() ? "" : "\nstart: " + game.start) + "\nmoves: " + game.moves + "\n" + players;
  if(game.unrated)
    text += std::string("unrated: ") + Yes + "\n";
  if(game.control.Timed())
    text += "time control: " + TimeControlTag(game.control) + "\nclocks: " + TimesText({ game.left[0], game.left[1] }) +
            "\nmove times: " + TimesText(game.moveTimes) + "\n";
  return text;
}

eSavedGame ParseSavedGame(const std::string& text)
{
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
    const int field = colon == std::string::npos ? -1 : IndexOf(FieldNames, Lower(Trimmed(line.substr(0, colon))));
    if(field < 0)
    {
      Note(game, where + "no \"side\", \"difficulty\" or \"moves\" before a colon");
      continue;
    }
    if(seen[field])
      Note(game, where + "a second \"" + FieldNames[field] + "\"");
    seen[field] = true;
    const std::string value = Trimmed(line.substr(colon + 1));
    if(field == FieldMoves || field == FieldStart)
      (field == FieldMoves ? game.moves : game.start) = Words(value);
    else if(field == FieldWhite || field == FieldBlack)
    {
      // Names as written, in their own case.
      game.twoPlayers = true;
      (field == FieldWhite ? game.whiteName : game.blackName) = value;
    }
    else if(!ReadField(eField(field), Lower(value), game))
      Note(game, where + "unknown " + FieldNames[field] + " \"" + value.substr(0, 20) + "\"");
  }
  for(int field = 0; field < NeededFields; ++field)
    if(!seen[field])
      Note(game, std::string("no \"") + FieldNames[field] + "\" line");
  // A time control needs both clocks and a time for every move; without them the game goes on untimed.
  const size_t plies = game.moves.empty() ? 0 : size_t(std::count(game.moves.begin(), game.moves.end(), ' ')) + 1;
  if(game.control.Timed() && (!seen[FieldClocks] || game.moveTimes.size() != plies))
  {
    Note(game, "the clocks do not match the moves");
    game.control = eTimeControl();
  }
  if(!game.control.Timed())
    game.moveTimes.clear();
  return game;
}
