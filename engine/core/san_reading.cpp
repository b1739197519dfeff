/*
 * Reads a move in two stages. The text alone is first broken into a pattern, working inward from
 * its end, and then each move generated for the position is compared with that pattern. The board
 * is consulted only in the second stage, so a well-formed text can still match nothing.
 */
#include "engine/core/san_reading.h"

#include "engine/core/movegen.h"
#include "engine/core/position.h"

namespace {

// What the text says about the move; unset parts match anything.
struct SanPattern {
  bool castle = false;
  bool kingSide = false;
  // SAN writes no letter for a pawn, so this default stands unless an officer is named.
  PieceType piece = Pawn;
  int fromFile = -1;
  int fromRank = -1;
  // Compared exactly, as are piece and promotion: left unset, it rules out captures.
  bool capture = false;
  Square to = SquareNone;
  PieceType promotion = PieceTypeNone;
};

bool is_file(char c) { return c >= 'a' && c <= 'h'; }
bool is_rank(char c) { return c >= '1' && c <= '8'; }

PieceType officer_from_char(char c) {
  switch (c) {
    case 'N': return Knight;
    case 'B': return Bishop;
    case 'R': return Rook;
    case 'Q': return Queen;
    case 'K': return King;
    default: return PieceTypeNone;
  }
}

// False when the text is not shaped like a SAN move.
bool parse(std::string text, SanPattern& pattern) {
  while (!text.empty() && std::string("+#!?").find(text.back()) != std::string::npos) text.pop_back();

  if (text == "O-O" || text == "O-O-O") {
    pattern.castle = true;
    pattern.kingSide = text == "O-O";
    return true;
  }

  // The size test keeps the text non-empty after the letter goes, so back() stays valid. The '='
  // is optional: "e8Q" reads like "e8=Q".
  if (text.size() >= 2 && officer_from_char(text.back()) != PieceTypeNone && officer_from_char(text.back()) != King) {
    pattern.promotion = officer_from_char(text.back());
    text.pop_back();
    if (text.back() == '=') text.pop_back();
  }

  // The target is taken from the end because what precedes it varies in length.
  if (text.size() < 2 || !is_file(text[text.size() - 2]) || !is_rank(text.back())) return false;
  pattern.to = make_square(File(text[text.size() - 2] - 'a'), Rank(text.back() - '1'));
  text.resize(text.size() - 2);

  size_t i = 0;
  // Case separates the bishop 'B' from the file 'b'. "Nbd7" arrives here as "Nb" and gives a
  // knight from file 1.
  if (!text.empty() && officer_from_char(text[0]) != PieceTypeNone) pattern.piece = officer_from_char(text[i++]);
  if (i < text.size() && is_file(text[i])) pattern.fromFile = text[i++] - 'a';
  if (i < text.size() && is_rank(text[i])) pattern.fromRank = text[i++] - '1';
  if (i < text.size() && text[i] == 'x') {
    pattern.capture = true;
    i++;
  }
  // Only pawns promote, and a pawn names its origin by file alone, and only when capturing.
  if (pattern.promotion != PieceTypeNone && pattern.piece != Pawn) return false;
  // "exd5" passes; "ed5" and "xd5" do not.
  if (pattern.piece == Pawn && (pattern.fromRank >= 0 || (pattern.fromFile >= 0) != pattern.capture)) return false;
  return i == text.size();
}

bool matches(const Position& pos, Move m, const SanPattern& pattern) {
  if (pattern.castle) return move_is_castle(m) && (move_to(m) > move_from(m)) == pattern.kingSide;
  // Castling answers only to its own notation, never to a king move such as "Kg1".
  if (move_is_castle(m)) return false;

  const Square from = move_from(m);
  return pos.type_of_piece_on(from) == pattern.piece && move_to(m) == pattern.to &&
         (pattern.fromFile < 0 || square_file(from) == pattern.fromFile) &&
         (pattern.fromRank < 0 || square_rank(from) == pattern.fromRank) &&
         pos.move_is_capture(m) == pattern.capture && move_promotion(m) == pattern.promotion;
}

}  // namespace

Move move_from_san(const Position& pos, const std::string& san) {
  SanPattern pattern;
  if (!parse(san, pattern)) return MoveNone;

  MoveStack moves[MaxMovesPerPosition];
  const MoveStack* last = generate_moves(pos, moves);
  Move found = MoveNone;
  for (const MoveStack* cur = moves; cur != last; cur++) {
    if (!matches(pos, cur->move, pattern)) continue;
    // A second match makes the text ambiguous, as "Nd7" is when two knights can go there.
    if (found != MoveNone) return MoveNone;
    found = cur->move;
  }
  return found;
}
