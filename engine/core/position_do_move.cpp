// Making and unmaking moves. The placement changes in place; keys, material, score and
// clocks go into the caller's StateInfo, so unmaking only restores the placement and
// steps back to the previous record.

#include <cstddef>
#include <cstring>

#include "engine/core/key_prefetch.h"
#include "engine/core/position.h"

namespace {

// Plays and takes back moves while keeping the square array, bitboards and piece lists in step.
// do_move links the caller's record into the chain and updates it by differences, handing castling
// to do_castle_move because two pieces move at once. undo_move reverses the placement and returns
// to the previous record, so records must outlive their moves and moves must be undone in reverse
// order. A null move works the other way round: the current record changes and the caller's record
// keeps the old values. Null moves and moves other than castling also pass the new key to a
// replaceable prefetch hook.
void prefetch_nothing(Key) {}

// One pointer shared by all positions. It is never null, so the moves call it without a test.
KeyPrefetchHook PrefetchKey = prefetch_nothing;

}  // namespace

// A null hook brings back the function that does nothing.
void set_key_prefetch_hook(KeyPrefetchHook hook) { PrefetchKey = hook ? hook : prefetch_nothing; }

// Removes the piece on s from its square list; the list's last entry fills the gap.
void Position::remove_from_list(Square s) {
  // Reads the piece from board[s], so it must run before the caller overwrites that square. Board
  // and bitboards are left to the caller.
  const Color c = color_of_piece(board[s]);
  const PieceType pt = type_of_piece(board[s]);
  const int last = --pieceCounts[c][pt];
  const Square lastSquare = pieceSquares[c][pt][last];
  // With squares a, b, c listed, removing a puts c in slot 0 and empties slot 2. If s is itself
  // the last entry, it is written onto itself here and cleared by the final line.
  pieceSquares[c][pt][listSlot[s]] = lastSquare;
  listSlot[lastSquare] = listSlot[s];
  pieceSquares[c][pt][last] = SquareNone;
}

// The piece on from goes to the empty square to, keeping its list slot.
void Position::move_in_list(Square from, Square to) {
  // The XOR moves a bit correctly only if to is empty, so captures are taken off first. With from
  // equal to to, the last board write would erase the piece.
  const Piece p = board[from];
  const Bitboard fromTo = SetMaskBB[from] ^ SetMaskBB[to];
  piecesByType[0] ^= fromTo;
  piecesByType[type_of_piece(p)] ^= fromTo;
  piecesByColor[color_of_piece(p)] ^= fromTo;
  board[to] = p;
  board[from] = PieceNone;
  listSlot[to] = listSlot[from];
  pieceSquares[color_of_piece(p)][type_of_piece(p)][listSlot[to]] = to;
}

// Only the plies since the last irreversible move can repeat, and after a hundred of
// them the game is drawn anyway: a history about to overflow keeps its recent half.
void Position::make_room_in_history() {
  const int keep = MaxGameLength / 2;
  // With historyPly at 219, entries 109 to 218 move to 0 to 109. Both ranges contain index 109,
  // hence memmove. The 110 keys kept cover the hundred plies that matter.
  std::memmove(keyHistory, keyHistory + state->historyPly - keep, keep * sizeof(Key));
  state->historyPly = keep;
}

// The check data describes the position before the move, so it is gathered first.
void Position::do_move(Move m, StateInfo& newState) {
  CheckInfo ci;
  ci.check(*this);
  do_move(m, newState, ci, move_is_check(m, ci));
}

// ci and moveIsCheck must belong to this move in the current position. A false flag leaves
// checkers empty without a second look; castling ignores both and works out the checkers itself.
void Position::do_move(Move m, StateInfo& newState, const CheckInfo& ci, bool moveIsCheck) {
  assert_position_ok(*this);
  // A move of the side to move from an occupied square to another one.
  assert(move_from(m) != move_to(m) && piece_on(move_from(m)) != PieceNone &&
         color_of_piece(piece_on(move_from(m))) == side_to_move());

  // The caller may pass the current record itself (the command interpreter does), so
  // everything read from the old state is read before the new one is written.
  Key key = state->positionKey;
  // Runs before the record is copied, so the new record inherits the shortened count and matches
  // the shifted keys.
  if (state->historyPly >= MaxGameLength - 1)
    make_room_in_history();
  keyHistory[state->historyPly] = key;
  // The copy stops at capturedType, so the order of fields in StateInfo matters: a field placed
  // before it is carried forward, one placed after it has to be set both here and in
  // do_castle_move. If the caller passes the current record, previous points to the record itself
  // and the old state cannot be recovered.
  std::memmove(static_cast<void*>(&newState), state, offsetof(StateInfo, capturedType));
  newState.previous = state;
  state = &newState;
  state->historyPly++;
  state->halfmoveClock++;
  state->pliesSinceNull++;
  key ^= zobSideToMove;

  if (move_is_castle(m)) {
    do_castle_move(m, key);
    return;
  }

  const Color us = side_to_move(), them = opposite_color(us);
  const Square from = move_from(m), to = move_to(m);
  const Piece piece = piece_on(from);
  const PieceType pt = type_of_piece(piece);

  Square captureSquare = to;
  // An empty square has code 16, whose low three bits are 0, so this reads PieceTypeNone and the
  // capture block is skipped.
  PieceType captured = type_of_piece_on(to);
  if (move_is_ep(m)) {
    // The destination of an en-passant capture is empty; the pawn stands one push behind it. White
    // taking from e5 to d6 removes the pawn on d5.
    captureSquare = to - pawn_push(us);
    captured = Pawn;
  }

  if (captured) {
    if (captured == Pawn)
      state->pawnHashKey ^= zobrist[them][Pawn][captureSquare];
    else
      state->nonPawnMaterial[them] -= PieceValueMidgame[captured];
    clear_bit(&piecesByType[0], captureSquare);
    clear_bit(&piecesByType[captured], captureSquare);
    clear_bit(&piecesByColor[them], captureSquare);
    key ^= zobrist[them][captured][captureSquare];
    // Must precede remove_from_list, which lowers the count: losing one of two rooks toggles entry
    // 1. The score line below likewise needs the piece still on the board.
    state->materialHashKey ^= zobrist[them][captured][pieceCounts[them][captured] - 1];
    state->psqScore -= PieceSquareTable[piece_on(captureSquare)][captureSquare];
    remove_from_list(captureSquare);
    board[captureSquare] = PieceNone;
    state->halfmoveClock = 0;
  }

  key ^= zobrist[us][pt][from] ^ zobrist[us][pt][to];

  // The chance to take en passant lasts one move, so the old square goes whatever is played.
  if (state->enPassantSquare != SquareNone) {
    key ^= zobEp[state->enPassantSquare];
    state->enPassantSquare = SquareNone;
  }

  // With the rooks on the h-file, a rook going from h1 to h8 loses White's and Black's king-side
  // rights at once. The second test below skips the key work when those rights were already gone.
  const int mask = castlingMask[from] & castlingMask[to];
  if (mask != CastlingAll && (state->castlingRights & ~mask)) {
    key ^= zobCastle[state->castlingRights];
    state->castlingRights &= mask;
    key ^= zobCastle[state->castlingRights];
  }

  // The search looks the new position up next; start fetching its table line now.
  PrefetchKey(key);

  // The capture has already emptied to, as the XOR updates require. A promoting pawn also arrives
  // as a pawn first and is exchanged below.
  move_in_list(from, to);

  if (pt == Pawn) {
    state->pawnHashKey ^= zobrist[us][Pawn][from] ^ zobrist[us][Pawn][to];
    state->halfmoveClock = 0;

    // An en-passant square is recorded only when an enemy pawn can really take there.
    if ((int(to) ^ int(from)) == 16) {
      // Only a double step gives an XOR of 16: e2 is 12 and e4 is 28, and their mean, 20, is e3.
      const Square passed = Square((from + to) / 2);
      // The squares our pawn would attack from the passed square are those from which an enemy
      // pawn attacks it: d4 and f4 for e3. Recording the square needlessly would give otherwise
      // equal positions different keys and hide repetitions.
      if (StepAttackBB[piece][passed] & pieces(Pawn, them)) {
        state->enPassantSquare = passed;
        key ^= zobEp[passed];
      }
    }

    if (move_is_promotion(m)) {
      const PieceType promotion = move_promotion(m);
      const Piece promoted = piece_of_color_and_type(us, promotion);
      // Read before remove_from_list lowers it, because the material key below needs the old
      // count.
      const int pawnCount = pieceCounts[us][Pawn];
      clear_bit(&piecesByType[Pawn], to);
      set_bit(&piecesByType[promotion], to);
      remove_from_list(to);
      board[to] = promoted;
      listSlot[to] = pieceCounts[us][promotion];
      pieceSquares[us][promotion][pieceCounts[us][promotion]++] = to;
      // The promotion count has already grown, so both terms use count minus one. If the last pawn
      // becomes a second queen, pawn entry 0 and queen entry 1 are toggled.
      state->materialHashKey ^=
          zobrist[us][Pawn][pawnCount - 1] ^ zobrist[us][promotion][pieceCounts[us][promotion] - 1];
      // Cancels the arrival entered above, leaving just the pawn's departure in the pawn key.
      state->pawnHashKey ^= zobrist[us][Pawn][to];
      // The pawn's value on to cancels against the common update below, so the net change is the
      // new piece on to minus the pawn on from.
      state->psqScore += PieceSquareTable[promoted][to] - PieceSquareTable[piece][to];
      state->nonPawnMaterial[us] += PieceValueMidgame[promotion];
      key ^= zobrist[us][Pawn][to] ^ zobrist[us][promotion][to];
    }
  }

  state->psqScore += PieceSquareTable[piece][to] - PieceSquareTable[piece][from];
  state->capturedType = captured;
  state->positionKey = key;
  state->checkers = 0;

  if (moveIsCheck) {
    // For promotions and en passant the tables in ci do not tell the whole story: checkSquares is
    // looked up by pawn, and en passant empties two squares. The checkers are therefore computed
    // afresh from the new placement.
    if (move_is_special(m))
      state->checkers = attackers_to(king_square(them)) & pieces_of_color(us);
    else {
      if (bit_is_set(ci.checkSquares[pt], to))
        set_bit(&state->checkers, to);
      if (ci.discoverers && bit_is_set(ci.discoverers, from)) {
        // A rook standing alone between a rook or queen and the king on a rank or file would
        // already be giving check itself, so it can uncover diagonal checks only. The same
        // reasoning lets a bishop skip the diagonals.
        if (pt != Rook)
          state->checkers |= rook_attacks_bb(ci.enemyKing, occupied_squares()) & pieces(Rook, Queen, us);
        if (pt != Bishop)
          state->checkers |= bishop_attacks_bb(ci.enemyKing, occupied_squares()) & pieces(Bishop, Queen, us);
      }
    }
  }

  activeColor = them;
  // After White's move the bonus goes from plus half to minus half, a full TempoValue down.
  state->psqScore += us == Black ? TempoValue : -TempoValue;

  assert_position_ok(*this);
}

// The king moves onto its rook's square in the move; both land on their castling
// squares, which in Chess960 may be each other's origins.
void Position::do_castle_move(Move m, Key key) {
  const Color us = side_to_move(), them = opposite_color(us);
  const Square kingFrom = move_from(m), rookFrom = move_to(m);
  const Square kingTo = castle_king_to(kingFrom, rookFrom), rookTo = castle_rook_to(kingFrom, rookFrom);
  const Piece king = piece_of_color_and_type(us, King), rook = piece_of_color_and_type(us, Rook);

  state->capturedType = PieceTypeNone;

  // Both origins are cleared before a target is set, because squares may coincide: with the king
  // on f1 and the rook on g1 the two simply change places.
  for (Bitboard* b : {&piecesByType[0], &piecesByColor[us]}) {
    clear_bit(b, kingFrom);
    clear_bit(b, rookFrom);
    set_bit(b, kingTo);
    set_bit(b, rookTo);
  }
  clear_bit(&piecesByType[King], kingFrom);
  clear_bit(&piecesByType[Rook], rookFrom);
  set_bit(&piecesByType[King], kingTo);
  set_bit(&piecesByType[Rook], rookTo);

  // If a piece already stands on its castling square, its two terms cancel and the key is still
  // right.
  key ^= zobrist[us][King][kingFrom] ^ zobrist[us][King][kingTo] ^ zobrist[us][Rook][rookFrom] ^
         zobrist[us][Rook][rookTo];
  state->psqScore += PieceSquareTable[king][kingTo] - PieceSquareTable[king][kingFrom] +
                     PieceSquareTable[rook][rookTo] - PieceSquareTable[rook][rookFrom];

  // Both slots are read before either is written; when kingTo is rookFrom, the first write would
  // destroy the rook's slot.
  const int kingSlot = listSlot[kingFrom], rookSlot = listSlot[rookFrom];
  board[rookFrom] = PieceNone;
  board[kingFrom] = PieceNone;
  board[kingTo] = king;
  board[rookTo] = rook;
  listSlot[kingTo] = kingSlot;
  listSlot[rookTo] = rookSlot;
  pieceSquares[us][King][kingSlot] = kingTo;
  pieceSquares[us][Rook][rookSlot] = rookTo;

  if (state->enPassantSquare != SquareNone) {
    key ^= zobEp[state->enPassantSquare];
    state->enPassantSquare = SquareNone;
  }

  key ^= zobCastle[state->castlingRights];
  // The king's square drops both rights of its side, so the rook's mask is not needed.
  state->castlingRights &= castlingMask[kingFrom];
  key ^= zobCastle[state->castlingRights];

  state->halfmoveClock = 0;
  // Needs the bitboards in their final state, since the rook may check along a line the king has
  // just left.
  state->checkers = attackers_to(king_square(them)) & pieces_of_color(us);
  state->positionKey = key;

  activeColor = them;
  state->psqScore += us == Black ? TempoValue : -TempoValue;

  assert_position_ok(*this);
}

// m must be the last move made and not yet undone. The side to move is switched back first, so
// that "us" again means the side that made the move.
void Position::undo_move(Move m) {
  assert_position_ok(*this);

  activeColor = opposite_color(activeColor);

  if (move_is_castle(m)) {
    undo_castle_move(m);
    return;
  }

  const Color us = side_to_move(), them = opposite_color(us);
  const Square from = move_from(m), to = move_to(m);

  // Turns the promoted piece back into a pawn while it is still on to, so that move_in_list then
  // carries a pawn. remove_from_list must see the promoted piece, so the board is changed after
  // it.
  if (move_is_promotion(m)) {
    const PieceType promotion = move_promotion(m);
    const Piece pawn = piece_of_color_and_type(us, Pawn);
    clear_bit(&piecesByType[promotion], to);
    set_bit(&piecesByType[Pawn], to);
    remove_from_list(to);
    board[to] = pawn;
    listSlot[to] = pieceCounts[us][Pawn];
    pieceSquares[us][Pawn][pieceCounts[us][Pawn]++] = to;
  }

  // Empties to before a captured piece is put back there.
  move_in_list(to, from);

  if (state->capturedType) {
    const Square captureSquare = move_is_ep(m) ? to - pawn_push(us) : to;
    // The piece returns at the end of its list, not in its old slot, so the order of a list can
    // differ after undoing a capture, though its squares are the same. The counts and lists change
    // here, while keys and score come back with the previous record.
    put_piece(piece_of_color_and_type(them, state->capturedType), captureSquare);
  }

  state = state->previous;

  assert_position_ok(*this);
}

void Position::undo_castle_move(Move m) {
  const Color us = side_to_move();
  const Square kingFrom = move_from(m), rookFrom = move_to(m);
  const Square kingTo = castle_king_to(kingFrom, rookFrom), rookTo = castle_rook_to(kingFrom, rookFrom);

  // The same overlap as in castling forward: both targets are cleared before an origin is set.
  for (Bitboard* b : {&piecesByType[0], &piecesByColor[us]}) {
    clear_bit(b, kingTo);
    clear_bit(b, rookTo);
    set_bit(b, kingFrom);
    set_bit(b, rookFrom);
  }
  clear_bit(&piecesByType[King], kingTo);
  clear_bit(&piecesByType[Rook], rookTo);
  set_bit(&piecesByType[King], kingFrom);
  set_bit(&piecesByType[Rook], rookFrom);

  // Saved first, because an origin written below may be the other piece's castling square.
  const int kingSlot = listSlot[kingTo], rookSlot = listSlot[rookTo];
  board[kingTo] = PieceNone;
  board[rookTo] = PieceNone;
  board[rookFrom] = piece_of_color_and_type(us, Rook);
  board[kingFrom] = piece_of_color_and_type(us, King);
  listSlot[kingFrom] = kingSlot;
  listSlot[rookFrom] = rookSlot;
  pieceSquares[us][King][kingSlot] = kingFrom;
  pieceSquares[us][Rook][rookSlot] = rookFrom;

  state = state->previous;

  assert_position_ok(*this);
}

// The current record stays current and is changed in place; backup keeps what
// undo_null_move needs to restore it.
void Position::do_null_move(StateInfo& backup) {
  // The side to move must not be in check: passing would leave its king attacked, and checkers is
  // kept unchanged, which is right only while it is empty.
  assert_position_ok(*this);

  // Holds just the fields that cannot be worked back; the rest of backup is not written, so it is
  // no complete record.
  backup.positionKey = state->positionKey;
  backup.enPassantSquare = state->enPassantSquare;
  backup.psqScore = state->psqScore;
  backup.previous = state->previous;
  backup.pliesSinceNull = state->pliesSinceNull;
  // This link is how undo_null_move finds backup, which must stay alive until then.
  state->previous = &backup;

  if (state->historyPly >= MaxGameLength - 1)
    make_room_in_history();
  keyHistory[state->historyPly++] = state->positionKey;

  if (state->enPassantSquare != SquareNone)
    state->positionKey ^= zobEp[state->enPassantSquare];
  state->positionKey ^= zobSideToMove;
  PrefetchKey(state->positionKey);
  state->enPassantSquare = SquareNone;
  state->halfmoveClock++;
  state->pliesSinceNull = 0;
  // Reads the side that passes, so it has to come before the turn changes.
  state->psqScore += activeColor == Black ? TempoValue : -TempoValue;
  activeColor = opposite_color(activeColor);

  assert_position_ok(*this);
}

void Position::undo_null_move() {
  // Moves made since the null move must be undone first, so that state is again the record it
  // changed.
  const StateInfo* backup = state->previous;
  state->positionKey = backup->positionKey;
  state->enPassantSquare = backup->enPassantSquare;
  state->psqScore = backup->psqScore;
  state->pliesSinceNull = backup->pliesSinceNull;
  state->previous = backup->previous;
  activeColor = opposite_color(activeColor);
  state->halfmoveClock--;
  // Counted back, not restored, because do_null_move may have shortened the history: 219 becomes
  // 110, then 111, and returns to 110, which fits the shifted keys.
  state->historyPly--;

  assert_position_ok(*this);
}
