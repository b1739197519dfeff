#include "game/player_rating_file.h"

#include <cstdio>
#include <sstream>

#include "io/safe_file.h"

namespace
{

// Any change of a digit in either number changes the check.
const long CheckSeed = 7919;
const long CheckModulus = 1000003;

long Check(const ePlayerRating& r) { return (CheckSeed + 31L * r.rating + 131071L * r.games) % CheckModulus; }

// A file's contents, up to a size no copy reaches; empty when it cannot be read.
const size_t MaxCopySize = 256;

std::string Contents(const std::string& name)
{
  std::string text;
  if(FILE* file = std::fopen(name.c_str(), "rb"))
  {
    char buffer[MaxCopySize + 1];
    text.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
    std::fclose(file);
  }
  return text;
}

} // namespace

const char* const PlayerRatingName = "varnok-chess-rating.txt";

std::string PlayerRatingText(const ePlayerRating& r)
{
  return "rating: " + std::to_string(r.rating) + "\ngames: " + std::to_string(r.games) +
         "\ncheck: " + std::to_string(Check(r)) + "\n";
}

bool ParsePlayerRating(const std::string& text, ePlayerRating& r)
{
  if(text.size() > MaxCopySize)
    return false;
  ePlayerRating read;
  long check = -1;
  // Only the exact text of a copy counts: nothing missing, nothing added.
  if(std::sscanf(text.c_str(), "rating: %d games: %d check: %ld", &read.rating, &read.games, &check) != 3 ||
     read.rating <= 0 || read.games < 0 || check != Check(read) || PlayerRatingText(read) != text)
    return false;
  r = read;
  return true;
}

std::string PlayerRatingBackup(const std::string& name) { return name + ".2"; }

std::string StorePlayerRating(const std::string& name, const ePlayerRating& r)
{
  const std::string text = PlayerRatingText(r);
  // One copy at a time: a cut between the two leaves one whole copy, old or new.
  const std::string first = xIo::ReplaceFile(name, text);
  const std::string second = xIo::ReplaceFile(PlayerRatingBackup(name), text);
  return first.empty() ? second : first;
}

ePlayerRating LoadPlayerRating(const std::string& name)
{
  ePlayerRating r;
  if(!ParsePlayerRating(Contents(name), r))
    ParsePlayerRating(Contents(PlayerRatingBackup(name)), r);
  return r;
}
