/*
 * Tracks pieces on a 64-cell board from a FEN placement and coordinate moves, without checking
 * legality. FenWithCounts replays a whole game on such a board to work out the two counts that end
 * a FEN, using what Play reports as taken. PieceWorth stands apart and needs no board.
 */
#include "game/board_placement.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "game/chess_game.h"

namespace
{

const char* const InitialPlacement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

// Cells run from a1 = 0 to h8 = 63, rank by rank: "e4" gives 3 * 8 + 4 = 28.
int Cell(const std::string& move, size_t at) { return (move[at + 1] - '1') * 8 + (move[at] - 'a'); }

} // namespace

eBoardPlacement::eBoardPlacement(const std::string& fen)
{
  std::memset(cells, ' ', sizeof cells);
  const std::string placement = fen == "startpos" ? InitialPlacement : fen.substr(0, fen.find(' '));
  // FEN lists the eighth rank first, so the rank counts down. Digits just move the file on, as the
  // cells are blank already.
  int rank = 7, file = 0;
  for(char c : placement)
  {
    if(c == '/')
    {
      --rank;
      file = 0;
    }
    else if(std::isdigit(static_cast<unsigned char>(c)))
      file += c - '0';
    else if(rank >= 0 && file < 8)
      cells[rank * 8 + file++] = c;
  }
}

char eBoardPlacement::Play(const std::string& move)
{
  if(move.size() < 4)
    return ' ';
  const int from = Cell(move, 0), to = Cell(move, 2);
  char piece = cells[from];
  char taken = cells[to];
  const bool pawn = std::tolower(piece) == 'p', king = std::tolower(piece) == 'k';
  // A pawn that moves aside onto an empty cell takes the pawn that passed it.
  if(pawn && taken == ' ' && (from - to) % 8 != 0)
  {
    // The passed pawn is on the mover's rank and the target's file: for e5d6, from 36 to 43, it is
    // cell 35, d5.
    const int passed = (from / 8) * 8 + to % 8;
    taken = cells[passed];
    cells[passed] = ' ';
  }
  // The king's two steps bring the rook of that corner beside it.
  if(king && std::abs(to - from) == 2)
  {
    // For e1g1 the rook goes from cell 7 to 5, for e1c1 from 0 to 3.
    const int rook = to > from ? from + 3 : from - 4, beside = (from + to) / 2;
    cells[beside] = cells[rook];
    cells[rook] = ' ';
  }
  if(move.size() > 4)
    piece = std::isupper(static_cast<unsigned char>(piece)) ? char(std::toupper(move[4])) : move[4];
  cells[to] = piece;
  cells[from] = ' ';
  return taken;
}

std::string FenWithCounts(const std::string& fourFields, const std::string& start,
                          const std::vector<std::string>& moves)
{
  const std::string fen = FenOfStart(start);
  std::istringstream fields(fen);
  std::string skipped;
  // These values stay for "startpos" or a FEN without counts: the stream has run out by then, and
  // reading from it leaves its targets alone.
  int quiet = 0, number = 1;
  for(int i = 0; i < 4; ++i)
    fields >> skipped;
  fields >> quiet >> number;
  bool black = BlackStartsFrom(start);
  eBoardPlacement board(fen.empty() ? start : fen);
  for(const std::string& move : moves)
  {
    // Looked up before Play, which empties the cell the move starts from.
    const bool pawn = move.size() >= 4 && std::tolower(board.At(move[0] - 'a', move[1] - '1')) == 'p';
    quiet = board.Play(move) != ' ' || pawn ? 0 : quiet + 1;
    // The number rises after Black's moves only. From the initial position, e2e4 e7e5 g1f3 ends
    // with the counts "1 2".
    number += black;
    black = !black;
  }
  return fourFields + " " + std::to_string(quiet) + " " + std::to_string(number);
}

int PieceWorth(char piece)
{
  switch(std::tolower(piece))
  {
  case 'p':
    return 1;
  case 'n':
  case 'b':
    return 3;
  case 'r':
    return 5;
  case 'q':
    return 9;
  default:
    return 0;
  }
}
