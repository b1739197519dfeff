#ifndef VARNOK_GAME_BOARD_PLACEMENT_H
#define VARNOK_GAME_BOARD_PLACEMENT_H

#include <string>
#include <vector>

// The pieces on the board, as a FEN placement field names them (upper case White), moved
// by coordinate moves the engine has already found legal: enough to tell what a line of
// moves captures without asking the engine.
class eBoardPlacement
{
public:
  // From a FEN's placement field, or a whole FEN; the initial position for "startpos".
  explicit eBoardPlacement(const std::string& fen);

  // Plays the move ("e2e4", "e7e8q", castling as the king's move); returns the piece it
  // takes (en passant included), ' ' for none.
  char Play(const std::string& move);
  char At(int file, int rank) const { return cells[rank * 8 + file]; }

private:
  char cells[64];
};

// A FEN of the position after the moves from the start (as after "position "), given its
// first four fields as the engine writes them, completed with the two counts a PGN reader
// wants: the plies since the last capture or pawn move, and the move number.
std::string FenWithCounts(const std::string& fourFields, const std::string& start,
                          const std::vector<std::string>& moves);

// What a piece is worth in pawns (P 1, N 3, B 3, R 5, Q 9, either colour); 0 for a king or no piece.
int PieceWorth(char piece);

#endif
