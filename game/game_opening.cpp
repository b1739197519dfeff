#include "game/game_opening.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/chess_game.h"
#include "game/engine_text.h"
#include "io/resource.h"

namespace
{

const char* const OpeningNamesFile = "res/opening_names.tsv";
// A named position may be reached a few plies later than by its own line, by a detour (a
// tempo lost and made up again); past that no position of the game is looked up.
const int DetourPlies = 4;

} // namespace

void eGameOpening::Load()
{
  std::ifstream file(xIo::Resource(OpeningNamesFile), std::ios::binary);
  if(!file)
    return;
  std::ostringstream text;
  text << file.rdbuf();
  std::string why;
  if(!names.Read(text.str(), why))
    std::fprintf(stderr, "Varnok Chess: no opening names: %s: %s\n", OpeningNamesFile, why.c_str());
}

void eGameOpening::Update(const eChessGame& game)
{
  const std::vector<eMove>& played = game.moves;
  const size_t wanted = std::min(played.size(), size_t(names.Deepest() + DetourPlies));
  size_t kept = 0;
  if(game.start != start)
  {
    start = game.start;
    plies.clear();
  }
  while(kept < plies.size() && kept < wanted && plies[kept] == played[kept].Text())
    ++kept;
  plies.resize(kept);
  fens.resize(kept);
  // Only the latest ply new: the engine stands on it. Else each position is set up and the
  // engine given back the game as it stands.
  const bool replay = wanted > kept + 1 || wanted < played.size();
  for(size_t ply = kept; ply < wanted; ++ply)
  {
    if(replay)
      AskEngine(game.PositionCommand(ply + 1));
    std::string fen;
    FenOfDiagram(AskEngine("d"), fen);
    plies.push_back(played[ply].Text());
    fens.push_back(fen);
  }
  if(replay && wanted > kept)
    AskEngine(game.PositionCommand());
  opening = OpeningOfPositions(names, fens);
}
