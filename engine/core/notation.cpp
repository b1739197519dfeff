// Coordinate move text and score text of the protocol.

#include "engine/core/notation.h"

#include <cctype>

#include "engine/core/position.h"

namespace {

std::string square_to_string(Square s) {
  return {char('a' + square_file(s)), char('1' + square_rank(s))};
}

// The square named by a file letter and a rank digit, or SquareNone.
Square square_from_chars(char file, char rank) {
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8')
    return SquareNone;
  return make_square(File(file - 'a'), Rank(rank - '1'));
}

}  // namespace

std::string move_to_string(Move m) {
  if (m == MoveNone)
    return "(none)";
  if (m == MoveNull)
    return "0000";

  const Square from = move_from(m), to = move_to(m);

  // Standard castling names the king's destination, not the rook's square.
  if (move_is_castle(m) && !Chess960) {
    // The rook's square tells the side: seen from e1 (4), a rook on h1 (7) is higher and one on a1
    // (0) lower.
    if (from < to)
      return from == SquareE1 ? "e1g1" : "e8g8";
    return from == SquareE1 ? "e1c1" : "e8c8";
  }

  std::string text = square_to_string(from) + square_to_string(to);
  if (move_is_promotion(m))
    text += piece_type_to_char(move_promotion(m), false);
  return text;
}

Move move_from_string(const Position& pos, const std::string& text) {
  if (text.size() < 4)
    return MoveNone;

  const Square from = square_from_chars(text[0], text[1]), to = square_from_chars(text[2], text[3]);
  if (from == SquareNone || to == SquareNone || pos.square_is_empty(from))
    return MoveNone;

  const Color us = pos.side_to_move();
  const Piece p = pos.piece_on(from);

  // A fifth character that names no promotion piece is ignored and the text is read on as a plain
  // move. The cast keeps tolower defined for characters with negative codes.
  if (type_of_piece(p) == Pawn && text.size() > 4) {
    switch (std::tolower(static_cast<unsigned char>(text[4]))) {
      case 'q': return make_promotion_move(from, to, Queen);
      case 'r': return make_promotion_move(from, to, Rook);
      case 'b': return make_promotion_move(from, to, Bishop);
      case 'n': return make_promotion_move(from, to, Knight);
      default: break;
    }
  }

  if (p == piece_of_color_and_type(us, King)) {
    const Piece rook = piece_of_color_and_type(us, Rook);
    if (pos.piece_on(to) == rook)
      return make_castle_move(from, to);

    // King to its castling destination: find the rook on that side of the first rank.
    if (square_distance(from, to) > 1) {
      // A king step spans at most one square, so a longer move can only be meant as castling.
      const Rank first = relative_rank(us, Rank1);
      if (square_rank(from) != first)
        return MoveNone;
      const int step = to > from ? 1 : -1;
      // Walks from the king toward the edge and takes the first rook of its own colour: e1g1
      // passes f1 and g1, finds the rook on h1 and gives the castling move e1 to h1.
      for (int f = square_file(from) + step; f >= FileA && f <= FileH; f += step) {
        const Square s = make_square(File(f), first);
        if (pos.piece_on(s) == rook)
          return make_castle_move(from, s);
      }
      return MoveNone;
    }
  }

  // to is a real square by now, so this cannot match when ep_square is SquareNone.
  if (p == piece_of_color_and_type(us, Pawn) && to == pos.ep_square())
    return make_ep_move(from, to);

  return make_move(from, to);
}

std::string value_to_string(Value v) {
  // Scores within 200 of mate are told in moves, two plies each. A score four above -ValueMate
  // gives -4 / 2, so "mate -2"; the minus sign says that the side the score belongs to is being
  // mated.
  if (std::abs(int(v)) >= ValueMate - 200)
    return "mate " + std::to_string(v > 0 ? int(ValueInfinite - v) / 2 : int(-ValueMate - v) / 2);
  return "cp " + std::to_string(value_to_centipawns(v));
}
