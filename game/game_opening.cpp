#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/engine_text.h"
#include "game/game.h"
#include "io/resource.h"

namespace
{

const char* const OpeningNamesFile = "res/opening_names.tsv";
// A named position may be reached a few plies later than by its own line, by a detour (a
// tempo lost and made up again); past that no position of the game is looked up.
const int DetourPlies = 4;

std::string Joined(const std::vector<std::string>& words, size_t count)
{
  std::string text;
  for(size_t i = 0; i < count; ++i)
    text += (i ? " " : "") + words[i];
  return text;
}

} // namespace

void eGame::LoadOpeningNames()
{
  std::ifstream file(xIo::Resource(OpeningNamesFile), std::ios::binary);
  if(!file)
    return;
  std::ostringstream text;
  text << file.rdbuf();
  std::string why;
  if(!openingNames.Read(text.str(), why))
    std::fprintf(stderr, "Varnok Chess: no opening names: %s: %s\n", OpeningNamesFile, why.c_str());
}

void eGame::UpdateOpening()
{
  std::vector<std::string> plies;
  std::istringstream words(moveList);
  for(std::string word; words >> word;)
    plies.push_back(word);
  const size_t wanted = std::min(plies.size(), size_t(openingNames.Deepest() + DetourPlies));
  size_t kept = 0;
  while(kept < openingPlies.size() && kept < wanted && openingPlies[kept] == plies[kept])
    ++kept;
  openingPlies.resize(kept);
  openingFens.resize(kept);
  // Only the latest ply new: the engine stands on it. Else each position is set up and the
  // engine given back the game as it stands.
  const bool replay = wanted > kept + 1 || wanted < plies.size();
  for(size_t ply = kept; ply < wanted; ++ply)
  {
    if(replay)
      AskEngine("position startpos moves " + Joined(plies, ply + 1));
    std::string fen;
    FenOfDiagram(AskEngine("d"), fen);
    openingPlies.push_back(plies[ply]);
    openingFens.push_back(fen);
  }
  if(replay && wanted > kept)
    AskEngine(moveList.empty() ? "position startpos" : "position startpos moves " + moveList);
  opening = OpeningOfPositions(openingNames, openingFens);
}
