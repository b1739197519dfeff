/*
 * Writes a player's puzzle progress as labelled text, reads it back, and works out the progress
 * that follows one puzzle. The writer defines the format: the parser reads the fields loosely,
 * writes them out again and accepts the text only when both agree, so a change to the writer also
 * changes which stored files load.
 */
#include "game/puzzle_progress.h"

#include <sstream>

#include "io/safe_file.h"

namespace
{

// Room for tens of thousands of solved ids; a larger file is not one the game wrote.
const size_t MaxProgressBytes = 1 << 20;

// The words each after a space.
std::string Words(const std::set<std::string>& words)
{
  std::string text;
  for(const std::string& word : words)
    text += " " + word;
  return text;
}

} // namespace

const char* const PuzzleProgressName = "varnok-chess-puzzles.txt";

std::string PuzzleProgressText(const ePuzzleProgress& progress)
{
  return "rating: " + std::to_string(progress.rating.rating) + "\nplayed: " + std::to_string(progress.rating.games) +
         "\nstreak: " + std::to_string(progress.streak) + "\nsolved:" + Words(progress.solved) +
         "\ndrills:" + Words(progress.drills) + "\n";
}

bool ParsePuzzleProgress(const std::string& text, ePuzzleProgress& progress)
{
  std::istringstream in(text);
  std::string rating, played, streak, solved;
  ePuzzleProgress read;
  if(!(in >> rating >> read.rating.rating >> played >> read.rating.games >> streak >> read.streak >> solved) ||
     rating != "rating:" || played != "played:" || streak != "streak:" || solved != "solved:" ||
     read.rating.rating <= 0 || read.rating.games < 0 || read.streak < 0)
    return false;
  std::string ids, drills;
  std::getline(in, ids);
  std::istringstream solvedIds(ids);
  for(std::string id; solvedIds >> id;)
    read.solved.insert(id);
  const bool withDrills = std::getline(in, drills) && drills.compare(0, 7, "drills:") == 0;
  std::istringstream drillKeys(withDrills ? drills.substr(7) : "");
  for(std::string key; drillKeys >> key;)
    read.drills.insert(key);
  // Only the exact text the game writes: nothing cut off, nothing added.
  const std::string expected = PuzzleProgressText(read);
  // Ids out of order or repeated are refused as well, since a set writes them sorted and once:
  // "solved: b a" comes back as "solved: a b". Without the drills line the set is empty, so
  // cutting the rewritten text at its last "drills:" leaves the older form to compare.
  if(expected != text && (withDrills || expected.substr(0, expected.rfind("drills:")) != text))
    return false;
  progress = read;
  return true;
}

ePuzzleProgress AfterPuzzle(const ePuzzleProgress& before, const std::string& id, int puzzleRating, bool solved)
{
  ePuzzleProgress after = before;
  after.rating = RatedAfter(before.rating, puzzleRating, solved ? eGameEnd::Won : eGameEnd::Lost, false);
  after.streak = solved ? before.streak + 1 : 0;
  // A lost puzzle keeps an earlier solved mark.
  if(solved)
    after.solved.insert(id);
  return after;
}

ePuzzleProgressFile LoadPuzzleProgress(const std::string& name)
{
  ePuzzleProgressFile file;
  const auto parse = [&file](const std::string& text) { return ParsePuzzleProgress(text, file.progress); };
  // Only the base part is assigned here; the parse callback has already filled progress, or left
  // the starting values when it refused the text.
  static_cast<eKeptFileRead&>(file) = ReadKeptFile(name, MaxProgressBytes, parse, SayPuzzlesSetAside, SayPuzzlesLeft);
  return file;
}

std::string StorePuzzleProgress(const std::string& name, const ePuzzleProgress& progress)
{
  return xIo::ReplaceFile(name, PuzzleProgressText(progress));
}
