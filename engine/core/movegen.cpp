// Pseudo-legal move generators. Destinations are written in ascending square order and
// pieces of one type in the order of their square list: move ordering breaks ties by
// generation order, so the orders below are part of the engine's behaviour.

#include "engine/core/movegen.h"

#include <algorithm>
#include <type_traits>

namespace {

// Promotions are split so that generate_captures and generate_noncaptures together write each one
// once: the queen goes with the captures, the other three with the quiet moves. The evasion
// generator stands alone and so writes all four.
constexpr PieceType QueenPromotion[] = {Queen};
constexpr PieceType UnderPromotions[] = {Rook, Bishop, Knight};
constexpr PieceType AllPromotions[] = {Queen, Rook, Bishop, Knight};
constexpr PieceType KnightPromotion[] = {Knight};

// Pawn steps of colour Us: forward, capture toward the h-file, capture toward the a-file.
template <Color Us> constexpr int Forward = Us == White ? 8 : -8;
template <Color Us> constexpr int HSide = Us == White ? 9 : -7;
template <Color Us> constexpr int ASide = Us == White ? 7 : -9;

template <Color Us> Bitboard push(Bitboard b) { return Us == White ? b << 8 : b >> 8; }
// The h-file is cleared before the shift, or a White pawn on h4 (31) would land on a6 (40) and a
// Black one on h5 (39) on a5 (32).
template <Color Us> Bitboard h_side(Bitboard b) {
  b &= ~FileBB[FileH];
  return Us == White ? b << 9 : b >> 7;
}
template <Color Us> Bitboard a_side(Bitboard b) {
  b &= ~FileBB[FileA];
  return Us == White ? b << 7 : b >> 9;
}

MoveStack* add_moves(MoveStack* mlist, Square from, Bitboard targets) {
  while (targets)
    (mlist++)->move = make_move(from, pop_1st_bit(&targets));
  return mlist;
}

// Pawn moves onto the targets, each coming from delta squares back.
MoveStack* add_pawn_moves(MoveStack* mlist, Bitboard targets, int delta) {
  while (targets) {
    // The origin is recovered from the destination: a double push to e4 (28) with delta 16 comes
    // from e2 (12).
    const Square to = pop_1st_bit(&targets);
    (mlist++)->move = make_move(to - delta, to);
  }
  return mlist;
}

template <size_t N>
MoveStack* add_promotions(MoveStack* mlist, Bitboard targets, int delta, const PieceType (&types)[N]) {
  while (targets) {
    const Square to = pop_1st_bit(&targets);
    for (PieceType pt : types)
      (mlist++)->move = make_promotion_move(to - delta, to, pt);
  }
  return mlist;
}

// The type is a template argument where the generators know it, so the lookup is chosen
// when compiling instead of at every piece.
template <PieceType Pt> Bitboard piece_attacks(Square s, Bitboard occupied) {
  if constexpr (Pt == Knight)
    return StepAttackBB[WhiteKnight][s];
  else if constexpr (Pt == Bishop)
    return bishop_attacks_bb(s, occupied);
  else if constexpr (Pt == Rook)
    return rook_attacks_bb(s, occupied);
  else if constexpr (Pt == Queen)
    return queen_attacks_bb(s, occupied);
  else
    return StepAttackBB[WhiteKing][s];
}

// For callers that learn the type only at run time. Types without a case, pawns included, get king
// steps, so pawns must be kept out.
Bitboard piece_attacks(PieceType pt, Square s, Bitboard occupied) {
  switch (pt) {
    case Knight: return piece_attacks<Knight>(s, occupied);
    case Bishop: return piece_attacks<Bishop>(s, occupied);
    case Rook: return piece_attacks<Rook>(s, occupied);
    case Queen: return piece_attacks<Queen>(s, occupied);
    default: return piece_attacks<King>(s, occupied);
  }
}

// The moves of each piece of the given types, type by type in the order given.
template <PieceType... Types>
MoveStack* add_piece_moves(const Position& pos, MoveStack* mlist, Color us, Bitboard target) {
  const Bitboard occupied = pos.occupied_squares();
  // Each type arrives as an empty integral_constant object, so Pt is a compile-time constant
  // inside the lambda. The comma fold below calls it from left to right, which keeps the order of
  // the template arguments.
  const auto add_type = [&](auto type) {
    constexpr PieceType Pt = decltype(type)::value;
    for (int i = 0, n = pos.piece_count(us, Pt); i < n; i++) {
      const Square s = pos.piece_list(us, Pt, i);
      mlist = add_moves(mlist, s, piece_attacks<Pt>(s, occupied) & target);
    }
  };
  (add_type(std::integral_constant<PieceType, Types>{}), ...);
  return mlist;
}

template <Color Us> MoveStack* add_ep_captures(const Position& pos, MoveStack* mlist) {
  const Square ep = pos.ep_square();
  // A pawn attacks the ep square exactly from where an enemy pawn standing on it would attack
  // back, so the reversed lookup finds the capturing pawns, two at most. ep must be a real square;
  // the callers test that first.
  Bitboard b = pos.pieces(Pawn, Us) & StepAttackBB[piece_of_color_and_type(opposite_color(Us), Pawn)][ep];
  while (b)
    (mlist++)->move = make_ep_move(pop_1st_bit(&b), ep);
  return mlist;
}

template <Color Us> MoveStack* generate_pawn_captures(const Position& pos, MoveStack* mlist) {
  constexpr Bitboard LastRank = RelativeRankBB[Us][Rank8], Rank7th = RelativeRankBB[Us][Rank7];
  const Bitboard pawns = pos.pieces(Pawn, Us), enemies = pos.pieces_of_color(opposite_color(Us));

  Bitboard b = h_side<Us>(pawns) & enemies;
  // Each set of captures is split by rank, or a pawn would also be written as reaching the last
  // rank without a promotion type.
  mlist = add_promotions(mlist, b & LastRank, HSide<Us>, QueenPromotion);
  mlist = add_pawn_moves(mlist, b & ~LastRank, HSide<Us>);

  b = a_side<Us>(pawns) & enemies;
  mlist = add_promotions(mlist, b & LastRank, ASide<Us>, QueenPromotion);
  mlist = add_pawn_moves(mlist, b & ~LastRank, ASide<Us>);

  if (pawns & Rank7th)
    mlist = add_promotions(mlist, push<Us>(pawns & Rank7th) & pos.empty_squares(), Forward<Us>, QueenPromotion);

  return pos.ep_square() != SquareNone ? add_ep_captures<Us>(pos, mlist) : mlist;
}

template <Color Us> MoveStack* generate_pawn_noncaptures(const Position& pos, MoveStack* mlist) {
  constexpr Bitboard LastRank = RelativeRankBB[Us][Rank8], Rank7th = RelativeRankBB[Us][Rank7];
  const Bitboard pawns = pos.pieces(Pawn, Us), enemies = pos.pieces_of_color(opposite_color(Us));
  const Bitboard empty = pos.empty_squares();

  if (pawns & Rank7th) {
    const Bitboard promoting = pawns & Rank7th;
    mlist = add_promotions(mlist, h_side<Us>(promoting) & enemies, HSide<Us>, UnderPromotions);
    mlist = add_promotions(mlist, a_side<Us>(promoting) & enemies, ASide<Us>, UnderPromotions);
    mlist = add_promotions(mlist, push<Us>(promoting) & empty, Forward<Us>, UnderPromotions);
  }

  // Pushes onto the last rank are dropped, since they are written as promotions above and in
  // generate_pawn_captures.
  const Bitboard single = push<Us>(pawns) & empty & ~LastRank;
  mlist = add_pawn_moves(mlist, single, Forward<Us>);
  // A double push extends a single one that ended on the relative third rank, so both squares are
  // known to be empty: e2 gives e3 in single, then e4 if that is empty too.
  return add_pawn_moves(mlist, push<Us>(single & RelativeRankBB[Us][Rank3]) & empty, 2 * Forward<Us>);
}

template <Color Us> MoveStack* generate_pawn_evasions(const Position& pos, MoveStack* mlist, Bitboard target) {
  constexpr Bitboard LastRank = RelativeRankBB[Us][Rank8];
  const Bitboard pawns = pos.pieces(Pawn, Us), enemies = pos.pieces_of_color(opposite_color(Us));
  const Bitboard empty = pos.empty_squares();

  Bitboard b = h_side<Us>(pawns) & enemies & target;
  mlist = add_promotions(mlist, b & LastRank, HSide<Us>, AllPromotions);
  mlist = add_pawn_moves(mlist, b & ~LastRank, HSide<Us>);

  b = a_side<Us>(pawns) & enemies & target;
  mlist = add_promotions(mlist, b & LastRank, ASide<Us>, AllPromotions);
  mlist = add_pawn_moves(mlist, b & ~LastRank, ASide<Us>);

  // Not yet cut down to target, because a double push may block where the single one does not:
  // with the king on a4 and a rook on h4, e2-e3 is useless but e2-e4 blocks.
  const Bitboard single = push<Us>(pawns) & empty;
  mlist = add_promotions(mlist, single & target & LastRank, Forward<Us>, AllPromotions);
  mlist = add_pawn_moves(mlist, single & target & ~LastRank, Forward<Us>);
  mlist = add_pawn_moves(mlist, push<Us>(single & RelativeRankBB[Us][Rank3]) & empty & target, 2 * Forward<Us>);

  // En passant helps only by taking the checking pawn.
  const Square ep = pos.ep_square();
  // The pawn to be captured stands one step behind the ep square as the capturer sees it: for
  // White, ep on e6 (44) means a pawn on e5 (36).
  if (ep != SquareNone && bit_is_set(target, ep - Forward<Us>))
    mlist = add_ep_captures<Us>(pos, mlist);
  return mlist;
}

template <Color Us> MoveStack* generate_pawn_checks(const Position& pos, MoveStack* mlist, Bitboard dc, Square ksq) {
  constexpr Bitboard LastRank = RelativeRankBB[Us][Rank8], Rank7th = RelativeRankBB[Us][Rank7];
  const Bitboard pawns = pos.pieces(Pawn, Us), enemies = pos.pieces_of_color(opposite_color(Us));
  const Bitboard empty = pos.empty_squares();

  if (pawns & Rank7th) {
    const Bitboard promoting = pawns & Rank7th;
    mlist = add_promotions(mlist, h_side<Us>(promoting) & enemies, HSide<Us>, KnightPromotion);
    mlist = add_promotions(mlist, a_side<Us>(promoting) & enemies, ASide<Us>, KnightPromotion);
    mlist = add_promotions(mlist, push<Us>(promoting) & empty & StepAttackBB[WhiteKnight][ksq], Forward<Us>,
                           KnightPromotion);
  }

  // Direct checks, and pushes of discovering pawns that leave the line to the king.
  const Bitboard checkSquares = StepAttackBB[piece_of_color_and_type(opposite_color(Us), Pawn)][ksq];
  // A pawn on the king's own file stays on that file when pushed, so it uncovers nothing and is
  // left out.
  const Bitboard discovering = pawns & dc & ~FileBB[square_file(ksq)];
  const Bitboard single = push<Us>(pawns) & empty & ~LastRank;
  // Both kinds of check are joined into one set before moves are written, so a push that attacks
  // the king and also uncovers a line appears once.
  mlist = add_pawn_moves(mlist, single & (checkSquares | push<Us>(discovering)), Forward<Us>);
  const Bitboard twice = push<Us>(single & RelativeRankBB[Us][Rank3]) & empty;
  return add_pawn_moves(mlist, twice & (checkSquares | push<Us>(push<Us>(discovering))), 2 * Forward<Us>);
}

// Castling on one side, with every condition of the move tested here.
MoveStack* add_castling(const Position& pos, MoveStack* mlist, bool kingSide) {
  const Color us = pos.side_to_move(), them = opposite_color(us);
  if (!(kingSide ? pos.can_castle_kingside(us) : pos.can_castle_queenside(us)))
    return mlist;

  const Rank first = relative_rank(us, Rank1);
  const Square ks = pos.king_square(us);
  const Square rs = make_square(kingSide ? pos.king_rook_file() : pos.queen_rook_file(), first);
  const Square kt = make_square(kingSide ? FileG : FileC, first);
  const Square rt = make_square(kingSide ? FileF : FileD, first);
  if (pos.piece_on(rs) != piece_of_color_and_type(us, Rook))
    return mlist;

  // The king's whole path, both ends included, must be free of enemy attacks and of pieces other
  // than the king and the castling rook. From e1 to c1 this tests c1, d1 and e1, so castling out
  // of check fails too. In Chess960 the king may start on either side of its destination, hence
  // min and max.
  for (Square s = std::min(ks, kt); s <= std::max(ks, kt); s++)
    if ((s != ks && s != rs && !pos.square_is_empty(s)) || (pos.attackers_to(s) & pos.pieces_of_color(them)))
      return mlist;
  // The rook's path only has to be empty. From a1 to d1 it adds b1, which may be attacked without
  // preventing the move.
  for (Square s = std::min(rs, rt); s <= std::max(rs, rt); s++)
    if (s != ks && s != rs && !pos.square_is_empty(s))
      return mlist;

  // A rook on b1 leaving uncovers an enemy rook or queen on a1 aiming at the king's
  // destination.
  if (!kingSide && square_file(rs) == FileB) {
    const Piece corner = pos.piece_on(make_square(FileA, first));
    if (corner == piece_of_color_and_type(them, Rook) || corner == piece_of_color_and_type(them, Queen))
      return mlist;
  }

  (mlist++)->move = make_castle_move(ks, rs);
  return mlist;
}

}  // namespace

MoveStack* generate_captures(const Position& pos, MoveStack* mlist) {
  const Color us = pos.side_to_move();
  const Bitboard target = pos.pieces_of_color(opposite_color(us));
  mlist = add_piece_moves<Queen, Rook, Bishop, Knight>(pos, mlist, us, target);
  mlist = us == White ? generate_pawn_captures<White>(pos, mlist) : generate_pawn_captures<Black>(pos, mlist);
  return add_piece_moves<King>(pos, mlist, us, target);
}

MoveStack* generate_noncaptures(const Position& pos, MoveStack* mlist) {
  const Color us = pos.side_to_move();
  const Bitboard target = pos.empty_squares();
  mlist = us == White ? generate_pawn_noncaptures<White>(pos, mlist) : generate_pawn_noncaptures<Black>(pos, mlist);
  mlist = add_piece_moves<Knight, Bishop, Rook, Queen, King>(pos, mlist, us, target);
  mlist = add_castling(pos, mlist, true);
  return add_castling(pos, mlist, false);
}

// King steps come first and, against a single checker, moves that block or take it follow. Pins
// and attacks by pieces other than the checkers are not looked at here, so generate_moves still
// tests the results. Without a checker, first_1 would be given an empty set.
MoveStack* generate_evasions(const Position& pos, MoveStack* mlist) {
  const Color us = pos.side_to_move();
  const Square ksq = pos.king_square(us);
  const Bitboard checkers = pos.checkers();

  // Squares a checking slider keeps attacking once the king steps back along its line.
  Bitboard forbidden = 0;
  int checkerCount = 0;
  for (Bitboard b = checkers; b; checkerCount++) {
    const Square s = pop_1st_bit(&b);
    switch (pos.type_of_piece_on(s)) {
      // Empty-board lines are used because real attacks stop at the king: a rook on e8 checking a
      // king on e2 also covers e1 behind it.
      case Rook: forbidden |= RookPseudoAttacks[s]; break;
      case Bishop: forbidden |= BishopPseudoAttacks[s]; break;
      case Queen:
        // Only the line of the check runs through the king and needs the empty-board table. The
        // other lines use real attacks, or squares shielded by a blocker would be denied to the
        // king. With a queen on a1, the king on b2 and a piece on b1, c1 stays open, whereas the
        // rook table would forbid it.
        if (DirectionTable[s][ksq] == DirectionRank || DirectionTable[s][ksq] == DirectionFile)
          forbidden |= RookPseudoAttacks[s] | bishop_attacks_bb(s, pos.occupied_squares());
        else
          forbidden |= BishopPseudoAttacks[s] | rook_attacks_bb(s, pos.occupied_squares());
        break;
      default: break;
    }
  }

  mlist = add_moves(mlist, ksq, StepAttackBB[WhiteKing][ksq] & ~pos.pieces_of_color(us) & ~forbidden);
  if (checkerCount > 1)
    return mlist;

  // Block the check or take the checker.
  const Square checker = first_1(checkers);
  // With the king on e1 and a rook on e4 the target is e2, e3 and e4; a piece other than the king
  // must land on one of them, en passant aside.
  const Bitboard target = BetweenBB[ksq][checker] | SetMaskBB[checker];
  mlist = us == White ? generate_pawn_evasions<White>(pos, mlist, target)
                      : generate_pawn_evasions<Black>(pos, mlist, target);
  return add_piece_moves<Knight, Bishop, Rook, Queen>(pos, mlist, us, target);
}

MoveStack* generate_non_capture_checks(const Position& pos, MoveStack* mlist) {
  const Color us = pos.side_to_move();
  const Square ksq = pos.king_square(opposite_color(us));
  const Bitboard dc = pos.discovered_check_candidates(us);
  const Bitboard empty = pos.empty_squares(), occupied = pos.occupied_squares();

  // Discovered checks by pieces that may go anywhere off the line; the king must also
  // keep off the lines through the enemy king.
  for (Bitboard b = dc; b;) {
    const Square s = pop_1st_bit(&b);
    const PieceType pt = pos.type_of_piece_on(s);
    // These pieces leave the line with whatever move they make, since one able to move along it
    // would already attack the king. For the same reason a queen cannot be a candidate. Pawns are
    // left to generate_pawn_checks.
    if (pt == Knight || pt == Bishop || pt == Rook)
      mlist = add_moves(mlist, s, piece_attacks(pt, s, occupied) & empty);
    else if (pt == King)
      mlist = add_moves(mlist, s, StepAttackBB[WhiteKing][s] & empty & ~QueenPseudoAttacks[ksq]);
  }

  mlist = us == White ? generate_pawn_checks<White>(pos, mlist, dc, ksq) : generate_pawn_checks<Black>(pos, mlist, dc, ksq);

  // Direct checks: moves onto the empty squares from which the piece sees the king.
  const Bitboard bishopChecks = bishop_attacks_bb(ksq, occupied) & empty;
  // Sliding attacks are symmetric: with the same squares occupied, those a rook sees from ksq are
  // those from which a rook sees the king.
  const Bitboard rookChecks = rook_attacks_bb(ksq, occupied) & empty;
  struct CheckingMoves {
    PieceType type;
    Bitboard squares;
    const Bitboard* pseudoAttacks;  // a quick test that the piece can reach a checking square
  };
  const CheckingMoves kinds[] = {{Knight, StepAttackBB[WhiteKnight][ksq] & empty, nullptr},
                                 {Bishop, bishopChecks, BishopPseudoAttacks},
                                 {Rook, rookChecks, RookPseudoAttacks},
                                 {Queen, bishopChecks | rookChecks, QueenPseudoAttacks}};
  for (const CheckingMoves& kind : kinds)
    for (int i = 0, n = pos.piece_count(us, kind.type); i < n; i++) {
      const Square s = pos.piece_list(us, kind.type, i);
      // Pieces in dc had their moves to empty squares written above and would be repeated here.
      // The table test spares the attack lookup when no checking square lies on the piece's
      // empty-board lines; knights have no table and skip it.
      if (bit_is_set(dc, s) || (kind.pseudoAttacks && !(kind.pseudoAttacks[s] & kind.squares)))
        continue;
      mlist = add_moves(mlist, s, piece_attacks(kind.type, s, occupied) & kind.squares);
    }
  return mlist;
}
