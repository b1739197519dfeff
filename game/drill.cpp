#include "game/drill.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "game/engine_text.h"

namespace
{

// Rook endings: the pattern's files move with the pawn; a rank-wide rectangle is cut at the
// board's edge. Pass marks: what a strong player needs (the longest mate, or the pawn's way
// in), with some slack.
const std::vector<eDrill> DrillTable = {
  { "kqk", "K+Q v K: mate", "Ka1h8 Qa1h8 ka1h8", 0, false, eDrill::Mate, 15 },
  { "krk", "K+R v K: mate", "Ka1h8 Ra1h8 ka1h8", 0, false, eDrill::Mate, 25 },
  { "kpk", "K+P v K: queen", "Ka3h6 Pa2h5 ka4h8", 0, false, eDrill::NoPawn, 20 },
  { "kkp", "K v K+P: hold", "Ka3h6 Pa2h5 ka4h8", 0, true, eDrill::Hold, 40 },
  { "lucena", "Lucena: win", "Kb8 Pb7 Rc1c4 kd6e8 ra1a2", 3, false, eDrill::NoPawn, 20 },
  { "philidor", "Philidor: hold", "Kb4d5 Pc5 Ra1h2 kb8d8 ra6h6", 3, true, eDrill::Hold, 40 },
  { "kqkp", "K+Q v K+P: win", "Ka5h8 Qa1h8 kc1e3 pd2", 1, false, eDrill::NoPawn, 25 },
  { "kbbk", "K+B+B v K: mate", "Ka1h8 Ba1h8 Ba1h8 ka1h8", 0, false, eDrill::Mate, 30 },
};

// Of the quick search that checks a position drawn at random.
const char* const CheckSearch = "go depth 8";
const int PositionTries = 300;

// A cell of the rectangle at random, its files moved by the shift and cut at the board's edge.
int RandomCell(const std::string& corners, int shift, std::mt19937& random)
{
  const std::string to = corners.size() >= 4 ? corners.substr(2, 2) : corners;
  const int fileLow = std::min(corners[0] - 'a' + shift, 7), fileHigh = std::min(to[0] - 'a' + shift, 7);
  const int file = std::uniform_int_distribution<int>(fileLow, fileHigh)(random);
  const int rank = std::uniform_int_distribution<int>(corners[1] - '1', to[1] - '1')(random);
  return rank * 8 + file;
}

// The pieces placed at random, as a FEN with White to move; empty when two land on one cell
// or a side's two bishops on cells of one colour (the engine would take them for a win).
std::string RandomFen(const eDrill& drill, std::mt19937& random)
{
  std::string cells(64, ' ');
  const int shift = std::uniform_int_distribution<int>(0, drill.shift)(random);
  std::istringstream pieces(drill.pieces);
  int bishopColours[2] = { 0, 0 }; // a bit for each colour of cell, by side
  for(std::string piece; pieces >> piece;)
  {
    const int cell = RandomCell(piece.substr(1), shift, random);
    const int colourBit = 1 << ((cell / 8 + cell % 8) % 2);
    int& bishops = bishopColours[std::islower(piece[0]) ? 1 : 0];
    if(cells[size_t(cell)] != ' ' || (std::tolower(piece[0]) == 'b' && (bishops & colourBit)))
      return "";
    bishops |= std::tolower(piece[0]) == 'b' ? colourBit : 0;
    cells[size_t(cell)] = piece[0];
  }
  std::string fen;
  for(int rank = 7; rank >= 0; --rank)
  {
    int empty = 0;
    for(int file = 0; file < 8; ++file)
    {
      const char piece = cells[size_t(rank * 8 + file)];
      if(piece == ' ')
        ++empty;
      else
      {
        fen += (empty ? std::to_string(empty) : "") + piece;
        empty = 0;
      }
    }
    fen += (empty ? std::to_string(empty) : "") + (rank ? "/" : "");
  }
  return fen + " w - - 0 1";
}

// The engine takes the position, the game goes on in it, and the quick search finds it as
// the drill claims.
bool AsClaimed(const eDrill& drill, const std::string& fen)
{
  const std::string reply = AskEngine("position fen " + fen);
  if(reply.find("Illegal") != std::string::npos || reply.find("mate") != std::string::npos ||
     reply.find("draw") != std::string::npos)
    return false;
  int score = 0;
  if(!ScoreOfReply(AskEngine(CheckSearch), score))
    return false;
  return drill.goal == eDrill::Hold ? std::abs(score) <= DrillDrawnScore : score >= DrillWonScore;
}

} // namespace

const std::vector<eDrill>& Drills() { return DrillTable; }

const eDrill* DrillOf(const std::string& key)
{
  for(const eDrill& drill : DrillTable)
    if(key == drill.key)
      return &drill;
  return nullptr;
}

std::string DrillPosition(const eDrill& drill, std::mt19937& random)
{
  for(int tries = 0; tries < PositionTries; ++tries)
  {
    const std::string fen = RandomFen(drill, random);
    if(!fen.empty() && AsClaimed(drill, fen))
    {
      AskEngine("position fen " + fen);
      return fen;
    }
  }
  return "";
}

void eDrillRun::End(eState how, const char* reason)
{
  if(state != Going)
    return;
  state = how;
  why = reason;
}

void eDrillRun::PlayerMoved()
{
  ++played;
  if(drill->goal == eDrill::Hold && played >= drill->moves)
    End(Passed, "draw held");
}

void eDrillRun::Ended(eResult result, bool byPlayer)
{
  if(result == ResultMate)
    End(byPlayer ? Passed : Failed, byPlayer ? "mate" : "mated");
  else if(drill->goal == eDrill::Hold)
    End(Passed, "a draw");
  else
    End(Failed, result == ResultStalemate ? "stalemate" : "a draw");
}

void eDrillRun::Judged(int engineScore, bool pawnsLeft)
{
  if(drill->goal == eDrill::Hold)
  {
    if(engineScore >= DrillWonScore)
      End(Failed, "draw lost");
  }
  else if(engineScore > -DrillKeptScore)
    End(Failed, "win gone");
  else if(drill->goal == eDrill::NoPawn && !pawnsLeft)
    End(Passed, "won");
  else if(played >= drill->moves)
    End(Failed, "too slow");
}
