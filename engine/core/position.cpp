// Position representation: building, keys from scratch, copying, colour flip and the
// consistency check of the redundant placement.

#include "engine/core/position.h"

#include <cstring>

#include "engine/core/mersenne.h"

// Builds a position and derives from its placement the values that moves later update by
// differences. put_piece fills the square array, the bitboards and the piece lists together.
// compute_state then works out checkers, keys, score and material, so it has to run after the
// placement, side to move, castling rights and en-passant square are set. is_ok calls the same
// compute functions to check the incremental values. The keys are static and shared by all
// positions, so init_zobrist must fill them before a key is computed.
Key Position::zobrist[2][8][64];
Key Position::zobEp[64];
Key Position::zobCastle[16];
Key Position::zobSideToMove;
Key Position::zobExclusion;

// Starts empty rather than undefined, so that printing a position never set up is safe.
Position::Position(int index) : threadIndex(index) { clear(); }

Position::Position(const std::string& fen, int index) {
  from_fen(fen);
  threadIndex = index;
}

Position::Position(const Position& source, int index) { Create(source, index); }

// Goes back to the position's own root record, so a chain of caller records is dropped.
// castlingMask and threadIndex keep their old contents, and keyHistory needs no clearing because
// historyPly is now 0.
void Position::clear() {
  state = &rootState;
  std::memset(&rootState, 0, sizeof(StateInfo));
  // Zero is itself a square, so the memset alone would not mean "no en-passant square".
  rootState.enPassantSquare = SquareNone;
  std::memset(piecesByType, 0, sizeof(piecesByType));
  std::memset(piecesByColor, 0, sizeof(piecesByColor));
  std::memset(pieceCounts, 0, sizeof(pieceCounts));
  std::memset(listSlot, 0, sizeof(listSlot));
  for (Square s = SquareA1; s <= SquareH8; s++)
    board[s] = PieceNone;
  for (auto& byColor : pieceSquares)
    for (auto& list : byColor)
      for (Square& s : list)
        s = SquareNone;
  kingFile = FileE;
  kingRookFile = FileH;
  queenRookFile = FileA;
  activeColor = White;
}

// Appends to the list without removing anything: s must be empty and the list must have a free
// entry among its 16. Keys, score and material are not touched; the caller recomputes them or, as
// undo_move does, returns to a record that already holds them.
void Position::put_piece(Piece p, Square s) {
  Color c = color_of_piece(p);
  PieceType pt = type_of_piece(p);
  board[s] = p;
  listSlot[s] = pieceCounts[c][pt];
  // The slot is the old count: with two knights listed, the third gets slot 2 and the count
  // becomes 3.
  pieceSquares[c][pt][pieceCounts[c][pt]++] = s;
  set_bit(&piecesByType[0], s);
  set_bit(&piecesByType[pt], s);
  set_bit(&piecesByColor[c], s);
}

void Position::allow_oo(Color c) { state->castlingRights |= king_side_right(c); }

void Position::allow_ooo(Color c) { state->castlingRights |= queen_side_right(c); }

// Each square's mask holds the rights that survive a move from or to it, so do_move handles king
// moves, rook moves and captured rooks with one AND. The XOR clears bits that are still set; it
// relies on the three files being different, since a second XOR of the same bit on one square
// would set it again.
void Position::build_castling_mask() {
  for (int& mask : castlingMask)
    mask = CastlingAll;
  castlingMask[make_square(kingFile, Rank1)] ^= WhiteKingSide | WhiteQueenSide;
  castlingMask[make_square(kingFile, Rank8)] ^= BlackKingSide | BlackQueenSide;
  castlingMask[make_square(kingRookFile, Rank1)] ^= WhiteKingSide;
  castlingMask[make_square(kingRookFile, Rank8)] ^= BlackKingSide;
  castlingMask[make_square(queenRookFile, Rank1)] ^= WhiteQueenSide;
  castlingMask[make_square(queenRookFile, Rank8)] ^= BlackQueenSide;
}

// Everything derived from the placement, the side to move, the rights and the
// en-passant square.
void Position::compute_state() {
  // None of these steps reads what another one writes, so their order is free. The move clocks are
  // left alone.
  find_checkers();
  state->positionKey = compute_key();
  state->pawnHashKey = compute_pawn_key();
  state->materialHashKey = compute_material_key();
  state->psqScore = compute_value();
  state->nonPawnMaterial[White] = compute_non_pawn_material(White);
  state->nonPawnMaterial[Black] = compute_non_pawn_material(Black);
}

// Having no castling rights also contributes its own key, zobCastle[0]. The side key enters for
// Black alone, so a change of turn is a single XOR whichever side moved.
Key Position::compute_key() const {
  Key key = zobCastle[state->castlingRights];
  for (Bitboard b = occupied_squares(); b;) {
    Square s = pop_1st_bit(&b);
    key ^= zobrist[color_of_piece_on(s)][type_of_piece_on(s)][s];
  }
  if (state->enPassantSquare != SquareNone)
    key ^= zobEp[state->enPassantSquare];
  if (activeColor == Black)
    key ^= zobSideToMove;
  return key;
}

// A position without pawns has key 0; kings, side to move and en passant have no influence.
Key Position::compute_pawn_key() const {
  Key key = 0;
  for (Bitboard b = pieces(Pawn); b;) {
    Square s = pop_1st_bit(&b);
    key ^= zobrist[color_of_piece_on(s)][Pawn][s];
  }
  return key;
}

// The square keys double as piece-count keys.
Key Position::compute_material_key() const {
  // Two white knights contribute entries 0 and 1 of their row, so a third would toggle just entry
  // 2. That lets do_move update the key from a piece count without knowing any square. Kings are
  // left out.
  Key key = 0;
  for (Color c = White; c <= Black; c++)
    for (PieceType pt = Pawn; pt <= Queen; pt++)
      for (int k = 0; k < pieceCounts[c][pt]; k++)
        key ^= zobrist[c][pt][k];
  return key;
}

Score Position::compute_value() const {
  Score result = ScoreZero;
  for (Bitboard b = occupied_squares(); b;) {
    Square s = pop_1st_bit(&b);
    result += PieceSquareTable[board[s]][s];
  }
  // Half the bonus goes to either side, so a change of turn shifts the score by one whole
  // TempoValue, the step do_move applies.
  return result + (activeColor == White ? TempoValue / 2 : -TempoValue / 2);
}

// Piece types equal the white piece codes, so they index the value table directly. A rook and two
// knights give 1270 + 2 * 817 = 2904; pawns and king do not count.
Value Position::compute_non_pawn_material(Color c) const {
  Value result = ValueDraw;
  for (PieceType pt = Knight; pt <= Queen; pt++)
    result += pieceCounts[c][pt] * PieceValueMidgame[pt];
  return result;
}

// The order of the draws decides which number each key gets, so reordering the loops changes the
// keys. Positions set up before this call would hold keys that no longer match.
void Position::init_zobrist() {
  for (auto& byColor : zobrist)
    for (auto& byType : byColor)
      for (Key& key : byType)
        key = genrand_int64();
  for (Key& key : zobEp)
    key = genrand_int64();
  for (Key& key : zobCastle)
    key = genrand_int64();
  zobSideToMove = genrand_int64();
  zobExclusion = genrand_int64();
}

// Forgets the earlier positions by count alone; the next move writes its key at index 0.
void Position::reset_game_ply() { state->historyPly = 0; }

// Moves made before this call can no longer be undone, because the link to their records is cut.
void Position::detach() {
  rootState = *state;
  state = &rootState;
  rootState.previous = nullptr;
}

void Position::Create(const Position& source, int index) {
  *this = source;
  // The assignment has copied source's state pointer, so this must follow while that record still
  // exists. The key history came along with the copy, and repetitions remain visible.
  detach();
  threadIndex = index;
}

// Mirrors the ranks and swaps the colours: XOR 8 turns WhitePawn (1) into BlackPawn (9). source
// must be another object, since clear would wipe it first. Clocks and key history start again from
// zero.
void Position::flipped_copy(const Position& source) {
  clear();
  threadIndex = source.threadIndex;

  for (Square s = SquareA1; s <= SquareH8; s++)
    if (!source.square_is_empty(s))
      put_piece(Piece(source.piece_on(s) ^ 8), flip_square(s));

  activeColor = opposite_color(source.activeColor);
  if (source.can_castle(WhiteKingSide)) allow_oo(Black);
  if (source.can_castle(BlackKingSide)) allow_oo(White);
  if (source.can_castle(WhiteQueenSide)) allow_ooo(Black);
  if (source.can_castle(BlackQueenSide)) allow_ooo(White);
  kingFile = source.kingFile;
  kingRookFile = source.kingRookFile;
  queenRookFile = source.queenRookFile;
  // Needs the three files copied just above.
  build_castling_mask();

  if (source.ep_square() != SquareNone)
    state->enPassantSquare = flip_square(source.ep_square());

  compute_state();
}

bool Position::is_ok() const {
  // Placement: square array, bitboards, counts, lists and slots agree.
  Bitboard all = 0;
  for (Square s = SquareA1; s <= SquareH8; s++) {
    Piece p = board[s];
    if (p == PieceNone) {
      if (bit_is_set(occupied_squares(), s))
        return false;
      continue;
    }
    Color c = color_of_piece(p);
    PieceType pt = type_of_piece(p);
    // Rejects codes between the real pieces: 7 has type 7, and 8 has colour Black but type 0.
    if ((c != White && c != Black) || pt < Pawn || pt > King)
      return false;
    // The slot is compared with the count before it is used as a list index.
    if (!bit_is_set(pieces(pt, c), s) || listSlot[s] >= pieceCounts[c][pt] || pieceSquares[c][pt][listSlot[s]] != s)
      return false;
    set_bit(&all, s);
  }
  // No piece has type 7, so that bitboard must stay empty.
  if (all != occupied_squares() || (piecesByColor[White] & piecesByColor[Black]) ||
      (piecesByColor[White] | piecesByColor[Black]) != all || piecesByType[7])
    return false;
  Bitboard byType = 0;
  for (PieceType pt = Pawn; pt <= King; pt++) {
    // Two types claiming one square would go unnoticed in the union alone.
    if (byType & piecesByType[pt])
      return false;
    byType |= piecesByType[pt];
    for (Color c = White; c <= Black; c++) {
      if (count_1s(pieces(pt, c)) != pieceCounts[c][pt])
        return false;
      // clear and remove_from_list leave SquareNone behind the last used entry.
      for (int i = pieceCounts[c][pt]; i < 16; i++)
        if (pieceSquares[c][pt][i] != SquareNone)
          return false;
    }
  }
  if (byType != all)
    return false;

  // One king each, the side not to move not in check.
  if (pieceCounts[White][King] != 1 || pieceCounts[Black][King] != 1)
    return false;
  // The king counts are tested first because king_square reads list entry 0, which is SquareNone
  // when there is no king.
  if (attackers_to(king_square(opposite_color(activeColor))) & pieces_of_color(activeColor))
    return false;

  // Every castling right still has its king and rook in place.
  for (Color c = White; c <= Black; c++) {
    const Rank first = relative_rank(c, Rank1);
    const bool kingHome = piece_on(make_square(kingFile, first)) == piece_of_color_and_type(c, King);
    const Piece rook = piece_of_color_and_type(c, Rook);
    if (can_castle_kingside(c) && (!kingHome || piece_on(make_square(kingRookFile, first)) != rook))
      return false;
    if (can_castle_queenside(c) && (!kingHome || piece_on(make_square(queenRookFile, first)) != rook))
      return false;
  }

  // Incremental state equals the same state computed from scratch.
  const StateInfo& st = *state;
  Bitboard checkersNow = attackers_to(king_square(activeColor)) & pieces_of_color(opposite_color(activeColor));
  // The en-passant square lies on the sixth rank as seen by the side to move: after e2-e4 it is
  // e3, Black's sixth. The clocks and capturedType are not compared.
  return st.checkers == checkersNow && st.positionKey == compute_key() && st.pawnHashKey == compute_pawn_key() &&
         st.materialHashKey == compute_material_key() && st.psqScore == compute_value() &&
         st.nonPawnMaterial[White] == compute_non_pawn_material(White) &&
         st.nonPawnMaterial[Black] == compute_non_pawn_material(Black) &&
         (st.enPassantSquare == SquareNone || relative_rank(activeColor, st.enPassantSquare) == Rank6) &&
         st.castlingRights >= 0 && st.castlingRights <= CastlingAll;
}
