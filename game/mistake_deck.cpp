/*
 * Keeps the player's mistakes as a text file of one line each and merges new ones into the deck.
 * Writing and reading are tied together: a parsed file is written out again and must match the
 * original text, so a change to MistakeDeckText needs the same change in ParseLine. Loading goes
 * through ReadKeptFile, which calls the parser here and deals with damaged files.
 */
#include "game/mistake_deck.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "game/move.h"
#include "io/safe_file.h"

namespace
{

// Room for the deck many times over; a larger file is not one the game wrote.
const size_t MaxDeckBytes = 256 << 10;
const char* const NoSettingMove = "-";
const size_t FenFields = 6;

// Comparing the move written back with the text refuses anything Parse accepts but would write
// differently.
bool IsMoveText(const std::string& text) { return !eMove::Parse(text).None() && eMove::Parse(text).Text() == text; }

// "2026.12.19": dates of that form order as text; any other date counts as the oldest.
std::string DateKey(const std::string& date)
{
  const bool dated = date.size() == 10 && std::all_of(date.begin(), date.end(), [](char c) {
                       return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
                     });
  return dated ? date : "";
}

// Date, judgement and best move are left out: the same wrong move in the same position is one
// mistake, even if a later analysis prefers another answer.
bool SamePosition(const eMistake& a, const eMistake& b)
{
  return a.fen == b.fen && a.setting == b.setting && a.played == b.played;
}

// The labelled judgement of a glyph ("?!", "?", "??"); false for any other word.
bool JudgementOfGlyph(const std::string& glyph, eJudgement& judgement)
{
  // Starts at the first labelled judgement, which leaves out the empty glyphs and "!" of the ones
  // before it.
  for(int j = JudgedInaccuracy; j < JudgementCount; ++j)
    if(glyph == Glyph(eJudgement(j)))
    {
      judgement = eJudgement(j);
      return true;
    }
  return false;
}

bool ParseLine(const std::string& line, eMistake& mistake)
{
  std::istringstream words(line);
  std::string glyph;
  if(!(words >> mistake.date >> glyph >> mistake.played >> mistake.best >> mistake.setting) ||
     !JudgementOfGlyph(glyph, mistake.judgement) || !IsMoveText(mistake.played) || !IsMoveText(mistake.best))
    return false;
  if(mistake.setting == NoSettingMove)
    mistake.setting.clear();
  else if(!IsMoveText(mistake.setting))
    return false;
  std::vector<std::string> fields;
  for(std::string field; words >> field;)
    fields.push_back(field);
  // The FEN has spaces of its own, so it comes last on the line and takes all the remaining words,
  // which must be exactly six.
  if(fields.size() != FenFields)
    return false;
  mistake.fen = fields[0];
  for(size_t i = 1; i < fields.size(); ++i)
    mistake.fen += " " + fields[i];
  return true;
}

} // namespace

const char* const MistakeDeckName = "varnok-chess-mistakes.txt";
const size_t MistakeDeckSize = 200;

bool eMistake::operator==(const eMistake& other) const
{
  return SamePosition(*this, other) && date == other.date && judgement == other.judgement && best == other.best;
}

std::string MistakeDeckText(const eMistakeDeck& deck)
{
  std::string text;
  for(const eMistake& m : deck)
    text += m.date + " " + Glyph(m.judgement) + " " + m.played + " " + m.best + " " +
            (m.setting.empty() ? NoSettingMove : m.setting) + " " + m.fen + "\n";
  return text;
}

bool ParseMistakeDeck(const std::string& text, eMistakeDeck& deck)
{
  std::istringstream lines(text);
  eMistakeDeck read;
  for(std::string line; std::getline(lines, line);)
  {
    eMistake mistake;
    if(!ParseLine(line, mistake))
      return false;
    read.push_back(mistake);
  }
  // Only the exact text the game writes: nothing cut off, nothing added.
  if(MistakeDeckText(read) != text)
    return false;
  // Cut only after the comparison, or a file of 201 lines would be refused as altered. The lines
  // at the end, the oldest in a deck the game wrote, are dropped.
  read.resize(std::min(read.size(), MistakeDeckSize));
  deck = read;
  return true;
}

eMistakeDeck WithMistakes(const eMistakeDeck& deck, const std::vector<eMistake>& added)
{
  // The new mistakes go in first: the stable sort keeps them ahead of old ones of the same date,
  // and in their own order. Repeats within the added ones are kept, as only old entries are
  // compared.
  eMistakeDeck merged = added;
  for(const eMistake& old : deck)
    if(std::none_of(added.begin(), added.end(), [&old](const eMistake& m) { return SamePosition(m, old); }))
      merged.push_back(old);
  std::stable_sort(merged.begin(), merged.end(),
                   [](const eMistake& a, const eMistake& b) { return DateKey(a.date) > DateKey(b.date); });
  merged.resize(std::min(merged.size(), MistakeDeckSize));
  return merged;
}

eMistakeDeckFile LoadMistakeDeck(const std::string& name)
{
  eMistakeDeckFile file;
  const auto parse = [&file](const std::string& text) { return ParseMistakeDeck(text, file.deck); };
  // Assigns just the notice and the store flag; the deck beside them was filled by parse during
  // the call, or is still empty if the text was refused.
  static_cast<eKeptFileRead&>(file) = ReadKeptFile(name, MaxDeckBytes, parse, SayMistakesSetAside, SayMistakesLeft);
  return file;
}

std::string StoreMistakeDeck(const std::string& name, const eMistakeDeck& deck)
{
  return xIo::ReplaceFile(name, MistakeDeckText(deck));
}
