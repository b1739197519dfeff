#ifndef VARNOK_GAME_GAME_OPENING_H
#define VARNOK_GAME_GAME_OPENING_H

#include <string>
#include <vector>

#include "game/opening_names.h"

struct eChessGame;

// The opening of the game in progress, named from the table as its first plies come: the
// positions already looked up are kept, so the engine is asked only for new ones.
class eGameOpening
{
public:
  // The opening names, read at start-up; none when the table is missing or damaged.
  void Load();
  // Brings the positions of the game's first plies up to date with its moves and names its
  // opening from them; the engine holds the game as it stands afterwards.
  void Update(const eChessGame& game);

  // The deepest named position reached so far; null before one is.
  const eOpening* opening = nullptr;

private:
  eOpeningNames names;
  // The game's first moves and the FEN after each, as far as a named position can be reached.
  std::vector<std::string> plies;
  std::vector<std::string> fens;
  // Where those plies start from.
  std::string start = "startpos";
};

#endif
