// FEN text in and out, and the board diagram of the "d" command.

#include <cstring>
#include <string>

#include "engine/core/notation.h"
#include "engine/core/position.h"

namespace {

constexpr char FenLetters[] = "KQRBNPkqrbnp";
constexpr Piece FenPieces[] = {WhiteKing, WhiteQueen, WhiteRook, WhiteBishop, WhiteKnight, WhitePawn,
                               BlackKing, BlackQueen, BlackRook, BlackBishop, BlackKnight, BlackPawn};

// Indexed by Piece.
constexpr char FenPieceLetters[] = " PNBRQK  pnbrqk";
constexpr char DiagramLetters[] = " PNBRQK  PNBRQK .";

constexpr const char* DiagramSeparator = "+---+---+---+---+---+---+---+---+";

// Keeps a second diagram from being written into one already in progress.
bool RequestPending = false;

bool is_one_of(char c, const char* set) { return c && std::strchr(set, c); }

// Pieces of each type a side starts with; any more must have come from promotions.
constexpr int StartingCount[7] = {0, 8, 2, 2, 2, 1, 1};

}  // namespace

// Whether the position can be played and searched: one king each, the side not to
// move not in check, no pawn on a first or last rank, and no more material than
// promotions can explain (which also bounds every piece list and move list).
bool Position::is_playable() const {
  if (piece_count(White, King) != 1 || piece_count(Black, King) != 1 || !material_is_reachable())
    return false;
  return !(pieces(Pawn) & (RankBB[Rank1] | RankBB[Rank8])) &&
         !(attackers_to(king_square(opposite_color(activeColor))) & pieces_of_color(activeColor));
}

bool Position::material_is_reachable() const {
  for (Color c = White; c <= Black; c++) {
    int promoted = 0;
    for (PieceType pt = Knight; pt <= Queen; pt++)
      promoted += piece_count(c, pt) > StartingCount[pt] ? piece_count(c, pt) - StartingCount[pt] : 0;
    if (piece_count(c, Pawn) + promoted > 8)
      return false;
  }
  return true;
}

// A right whose king or rook is not where castling needs it cannot be used. Both sides
// share the castling files, so a file letter for one side may have moved the other's.
void Position::drop_impossible_castling_rights() {
  if (kingRookFile <= kingFile)
    state->castlingRights &= ~(WhiteKingSide | BlackKingSide);
  if (queenRookFile >= kingFile)
    state->castlingRights &= ~(WhiteQueenSide | BlackQueenSide);
  for (Color c = White; c <= Black; c++) {
    const Rank first = relative_rank(c, Rank1);
    if (piece_on(make_square(kingFile, first)) != piece_of_color_and_type(c, King))
      state->castlingRights &= ~(king_side_right(c) | queen_side_right(c));
    if (piece_on(make_square(kingRookFile, first)) != piece_of_color_and_type(c, Rook))
      state->castlingRights &= ~king_side_right(c);
    if (piece_on(make_square(queenRookFile, first)) != piece_of_color_and_type(c, Rook))
      state->castlingRights &= ~queen_side_right(c);
  }
}

// Standard letters describe the rights whenever every rook they name stands on its usual
// file; a file letter that named a missing rook may have moved the unused one.
bool Position::standard_castling_files() const {
  const int rights = castle_rights();
  const bool kingSide = rights & (WhiteKingSide | BlackKingSide);
  const bool queenSide = rights & (WhiteQueenSide | BlackQueenSide);
  return kingFile == FileE && (!kingSide || kingRookFile == FileH) && (!queenSide || queenRookFile == FileA);
}

// The king a castling rook letter refers to: on the first rank, between files b and g.
Square Position::castling_king_square(Color c) const {
  const Rank first = relative_rank(c, Rank1);
  for (File f = FileG; f >= FileB; f--)
    if (piece_on(make_square(f, first)) == piece_of_color_and_type(c, King))
      return make_square(f, first);
  return SquareNone;
}

// A castling right named by its rook's file; false when there is no king it could belong to.
bool Position::add_castling_rook(Color c, File rookFile) {
  const Square k = castling_king_square(c);
  if (k == SquareNone)
    return false;
  kingFile = square_file(k);
  if (rookFile < kingFile) {
    queenRookFile = rookFile;
    allow_ooo(c);
  } else {
    kingRookFile = rookFile;
    allow_oo(c);
  }
  return true;
}

// False when the king or a rook on that side of it is missing.
bool Position::add_outermost_castling_rook(Color c, bool kingSide) {
  const Square k = castling_king_square(c);
  if (k == SquareNone)
    return false;
  const int step = kingSide ? -1 : 1;
  const Piece rook = piece_of_color_and_type(c, Rook);
  for (int f = kingSide ? FileH : FileA; f != square_file(k); f += step)
    if (piece_on(make_square(File(f), square_rank(k))) == rook)
      return add_castling_rook(c, File(f));
  return false;
}

bool Position::from_fen(const std::string& fen, bool chess960) {
  clear();
  const size_t length = fen.size();
  size_t i = 0;

  // Placement, from a8 rank by rank; nothing is ever put outside the board.
  int file = 0, rank = Rank8;
  for (; i < length && fen[i] != ' '; i++) {
    const char c = fen[i];
    if (c >= '0' && c <= '9') {
      file += c - '0';
      if (file > 8)
        return false;
    } else if (c == '/') {
      if (rank == Rank1)
        return false;
      rank--;
      file = 0;
    } else {
      const char* letter = is_one_of(c, FenLetters) ? std::strchr(FenLetters, c) : nullptr;
      if (!letter || file > FileH)
        return false;
      const Piece p = FenPieces[letter - FenLetters];
      if (piece_count(color_of_piece(p), type_of_piece(p)) == 16)
        return false;
      put_piece(p, make_square(File(file), Rank(rank)));
      file++;
    }
  }

  // Side to move, followed by a blank.
  if (i + 2 >= length || !is_one_of(fen[i + 1], "wb") || fen[i + 2] != ' ')
    return false;
  activeColor = fen[i + 1] == 'w' ? White : Black;
  i += 3;

  // Castling rights, standard letters or the files of the castling rooks.
  for (; i < length && is_one_of(fen[i], "KQkqabcdefghABCDEFGH-"); i++) {
    const char c = fen[i];
    if (c == '-') {
      i++;
      break;
    }
    const Color us = c >= 'a' ? Black : White;
    // Without a king and rook to name, an X-FEN letter keeps its standard meaning.
    if (chess960 && is_one_of(c, "KQkq") && add_outermost_castling_rook(us, c == 'K' || c == 'k'))
      continue;
    if (c == 'K') allow_oo(White);
    else if (c == 'Q') allow_ooo(White);
    else if (c == 'k') allow_oo(Black);
    else if (c == 'q') allow_ooo(Black);
    else if (!add_castling_rook(us, File(c - (us == Black ? 'a' : 'A'))))
      return false;
  }

  while (i < length && fen[i] == ' ')
    i++;

  // En passant, only when a pawn of the side to move could really capture there
  // (with the enemy pawn in front of the square and the squares it crossed empty).
  if (i + 1 < length && fen[i] >= 'a' && fen[i] <= 'h' && is_one_of(fen[i + 1], "36")) {
    const Square ep = make_square(File(fen[i] - 'a'), Rank(fen[i + 1] - '1'));
    const Color them = opposite_color(activeColor);
    if (relative_rank(activeColor, ep) == Rank6 && square_is_empty(ep) && square_is_empty(ep + pawn_push(activeColor)) &&
        piece_on(ep - pawn_push(activeColor)) == piece_of_color_and_type(them, Pawn) &&
        (StepAttackBB[piece_of_color_and_type(them, Pawn)][ep] & pieces(Pawn, activeColor)))
      state->enPassantSquare = ep;
  }

  build_castling_mask();
  drop_impossible_castling_rights();
  // Material no game can reach would overflow the summed scores, so it is refused before
  // the state is computed. Other unplayable placements still get their state: the material
  // keys of endgame codes are read from such placements.
  if (!material_is_reachable())
    return false;
  compute_state();
  return is_playable();
}

std::string Position::to_fen() const {
  std::string fen;
  for (Rank r = Rank8; r >= Rank1; r--) {
    int empty = 0;
    for (File f = FileA; f <= FileH; f++) {
      const Square s = make_square(f, r);
      if (square_is_empty(s)) {
        empty++;
        continue;
      }
      if (empty)
        fen += char('0' + empty);
      empty = 0;
      fen += FenPieceLetters[piece_on(s)];
    }
    if (empty)
      fen += char('0' + empty);
    fen += r > Rank1 ? '/' : ' ';
  }

  fen += activeColor == White ? "w " : "b ";

  const int rights = castle_rights();
  if (!rights)
    fen += '-';
  else if (standard_castling_files()) {
    if (rights & WhiteKingSide) fen += 'K';
    if (rights & WhiteQueenSide) fen += 'Q';
    if (rights & BlackKingSide) fen += 'k';
    if (rights & BlackQueenSide) fen += 'q';
  } else {
    if (rights & WhiteKingSide) fen += char('A' + kingRookFile);
    if (rights & WhiteQueenSide) fen += char('A' + queenRookFile);
    if (rights & BlackKingSide) fen += char('a' + kingRookFile);
    if (rights & BlackQueenSide) fen += char('a' + queenRookFile);
  }

  fen += ' ';
  if (ep_square() == SquareNone)
    fen += '-';
  else {
    fen += char('a' + square_file(ep_square()));
    fen += char('1' + square_rank(ep_square()));
  }
  return fen;
}

void Position::print(std::string& text, Move m) const {
  if (RequestPending)
    return;
  RequestPending = true;

  text += "\n";
  if (m != MoveNone)
    text += "Move is: " + move_to_string(m) + "\n";
  for (Rank r = Rank8; r >= Rank1; r--) {
    text += DiagramSeparator;
    text += "\n";
    for (File f = FileA; f <= FileH; f++) {
      const Square s = make_square(f, r);
      const Piece p = piece_on(s);
      const char mark = p != PieceNone && color_of_piece(p) == Black ? '=' : ' ';
      const char letter = p != PieceNone || square_color(s) == Light ? DiagramLetters[p] : ' ';
      text += '|';
      text += mark;
      text += letter;
      text += mark;
    }
    text += "|\n";
  }
  text += DiagramSeparator;
  text += "\n";
  text += "Fen is: " + to_fen() + "\n";
  text += "Key is: " + std::to_string(static_cast<unsigned long long>(get_key())) + "\n";

  RequestPending = false;
}
