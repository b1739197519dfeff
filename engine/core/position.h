#ifndef VARNOK_ENGINE_CORE_POSITION_H
#define VARNOK_ENGINE_CORE_POSITION_H

// The board every part of the engine works on. Placement is kept redundantly (square
// array, bitboards, piece lists); everything a move changes incrementally lives in a
// chain of StateInfo records owned by the callers that make the moves.

#include <cassert>
#include <string>

#include "engine/core/bitboard.h"
#include "engine/core/types.h"


// Length of the key history used for repetition detection.
constexpr int MaxGameLength = 220;

// What a move changes besides the placement. Everything up to and including
// nonPawnMaterial is copied forward by do_move; the rest is rebuilt by it.
struct StateInfo {
  Key pawnHashKey;
  Key materialHashKey;
  int castlingRights;
  int halfmoveClock;
  int historyPly;
  int pliesSinceNull;
  Square enPassantSquare;
  Score psqScore;
  Value nonPawnMaterial[2];

  PieceType capturedType;
  Key positionKey;
  Bitboard checkers;
  StateInfo* previous;
};

class Position;

// Everything needed to tell cheaply whether a move of the side to move gives check.
struct CheckInfo {
  void check(const Position& pos);

  Bitboard discoverers;
  // By piece type: squares from which such a piece would attack the enemy king.
  Bitboard checkSquares[8];
  Square enemyKing;
};

// Exchange values of the pieces, by Piece code; the king's entry is filled at start-up.
extern int seeValues[17];

// Midgame/endgame value of each piece on each square, material included.
extern Score PieceSquareTable[16][64];

class Position {
public:
  explicit Position(int index = 0);
  Position(const std::string& fen, int index);
  // A detached copy that no longer depends on the source's state records.
  Position(const Position& source, int index);

  // Building and copying.
  void clear();
  void put_piece(Piece p, Square s);
  void allow_oo(Color c);
  void allow_ooo(Color c);
  // False when the text does not describe a position that can be played: reading
  // stopped early (a character it cannot use), a side without exactly one king, the
  // side not to move in check, pawns on a first or last rank, or more material than
  // promotions explain. Such a position must not be searched or moved in.
  // With chess960 the letters K, Q, k and q name the outermost rook on their side of the
  // king, as X-FEN reads them; otherwise the rooks of the h- and a-files.
  bool from_fen(const std::string& fen, bool chess960 = false);
  bool is_playable() const;
  std::string to_fen() const;
  // Appends the board diagram of the "d" command.
  void print(std::string& text, Move m = MoveNone) const;
  void reset_game_ply();
  void detach();
  void Create(const Position& source, int index);
  void flipped_copy(const Position& source);

  // Start-up tables.
  static void init_zobrist();
  // Each square's entries move by the same random n, -randomness <= n < randomness.
  static void init_piece_square_tables(int randomness);

  // Placement.
  Piece piece_on(Square s) const { return board[s]; }
  PieceType type_of_piece_on(Square s) const { return type_of_piece(board[s]); }
  Color color_of_piece_on(Square s) const { return color_of_piece(board[s]); }
  bool square_is_empty(Square s) const { return board[s] == PieceNone; }
  Bitboard occupied_squares() const { return piecesByType[0]; }
  Bitboard empty_squares() const { return ~piecesByType[0]; }
  Bitboard pieces_of_color(Color c) const { return piecesByColor[c]; }
  Bitboard pieces(PieceType pt) const { return piecesByType[pt]; }
  Bitboard pieces(PieceType pt, Color c) const { return piecesByType[pt] & piecesByColor[c]; }
  Bitboard pieces(PieceType pt1, PieceType pt2) const { return piecesByType[pt1] | piecesByType[pt2]; }
  Bitboard pieces(PieceType pt1, PieceType pt2, Color c) const {
    return (piecesByType[pt1] | piecesByType[pt2]) & piecesByColor[c];
  }
  int piece_count(Color c, PieceType pt) const { return pieceCounts[c][pt]; }
  Square piece_list(Color c, PieceType pt, int index) const { return pieceSquares[c][pt][index]; }
  Square king_square(Color c) const { return pieceSquares[c][King][0]; }

  // Side to move, castling and en passant.
  Color side_to_move() const { return activeColor; }
  Square ep_square() const { return state->enPassantSquare; }
  int castle_rights() const { return state->castlingRights; }
  bool can_castle(CastlingRight right) const { return state->castlingRights & right; }
  bool can_castle(Color c) const { return state->castlingRights & (king_side_right(c) | queen_side_right(c)); }
  bool can_castle_kingside(Color c) const { return state->castlingRights & king_side_right(c); }
  bool can_castle_queenside(Color c) const { return state->castlingRights & queen_side_right(c); }
  File king_file() const { return kingFile; }
  File king_rook_file() const { return kingRookFile; }
  File queen_rook_file() const { return queenRookFile; }

  // State.
  const StateInfo& get_state() const { return *state; }
  Key get_key() const { return state->positionKey; }
  Key get_exclusion_key() const { return state->positionKey ^ zobExclusion; }
  // The key after m, only for fetching the next position's table line early: exact for
  // plain moves and captures, wrong for castling, promotions and en passant made or allowed.
  Key key_after(Move m) const {
    const Square from = move_from(m), to = move_to(m);
    const PieceType moving = type_of_piece(board[from]);
    Key key = state->positionKey ^ zobSideToMove ^ zobrist[activeColor][moving][from] ^
              zobrist[activeColor][moving][to];
    if (board[to] != PieceNone)
      key ^= zobrist[color_of_piece(board[to])][type_of_piece(board[to])][to];
    if (state->enPassantSquare != SquareNone)
      key ^= zobEp[state->enPassantSquare];
    const int rights = state->castlingRights & castlingMask[from] & castlingMask[to];
    return rights == state->castlingRights ? key : key ^ zobCastle[state->castlingRights] ^ zobCastle[rights];
  }
  Key get_pawn_key() const { return state->pawnHashKey; }
  Key get_material_key() const { return state->materialHashKey; }
  Score value() const { return state->psqScore; }
  Value non_pawn_material(Color c) const { return state->nonPawnMaterial[c]; }
  PieceType captured_piece_type() const { return state->capturedType; }
  int rule_50_counter() const { return state->halfmoveClock; }
  Bitboard checkers() const { return state->checkers; }
  bool is_check() const { return state->checkers; }
  int thread() const { return threadIndex; }

  // Move properties (the move must not have been made yet).
  bool move_is_capture(Move m) const { return (piecesByColor[opposite_color(activeColor)] & SetMaskBB[move_to(m)]) || move_is_ep(m); }
  bool move_is_capture_or_promotion(Move m) const { return move_is_capture(m) || move_is_promotion(m); }
  bool pawn_is_passed(Color c, Square s) const { return !(pieces(Pawn, opposite_color(c)) & PassedPawnMask[c][s]); }
  bool has_pawn_on_7th(Color c) const { return pieces(Pawn, c) & RelativeRankBB[c][Rank7]; }

  // Attacks, checks and pins.
  Bitboard attackers_to(Square s) const { return attackers_to(s, occupied_squares()); }
  Bitboard attackers_to(Square s, Bitboard occupied) const;
  Bitboard attacks_from(Piece p, Square s) const;
  bool move_attacks_square(Move m, Square s) const;
  Bitboard pinned_pieces(Color c) const;
  Bitboard discovered_check_candidates(Color c) const;
  bool move_is_check(Move m) const;
  bool move_is_check(Move m, const CheckInfo& ci) const;
  void find_checkers();
  bool pl_move_is_legal(Move m, Bitboard pinned) const;
  bool pl_move_is_evasion(Move m, Bitboard pinned) const;

  // Making and unmaking moves.
  void do_move(Move m, StateInfo& newState);
  void do_move(Move m, StateInfo& newState, const CheckInfo& ci, bool moveIsCheck);
  void undo_move(Move m);
  void do_null_move(StateInfo& backup);
  void undo_null_move();

  // Exchanges and the end of the game.
  int see(Square from, Square to) const;
  int see(Move m) const;
  int see_sign(Move m) const;
  bool is_draw() const;
  // How often the current position stood on the board before, since the last irreversible move.
  int repetitions() const;
  bool is_mate() const;
  bool has_mate_threat(Color c);

  // Keys, material and score from scratch.
  Key compute_key() const;
  Key compute_pawn_key() const;
  Key compute_material_key() const;
  Score compute_value() const;
  Value compute_non_pawn_material(Color c) const;

  // Whether every redundant part of the position agrees with the others; the
  // checked builds assert it around every move.
  bool is_ok() const;

  static Key zobrist[2][8][64];
  static Key zobEp[64];
  static Key zobCastle[16];
  static Key zobSideToMove;
  static Key zobExclusion;

private:
  void build_castling_mask();
  Square castling_king_square(Color c) const;
  bool add_castling_rook(Color c, File rookFile);
  bool add_outermost_castling_rook(Color c, bool kingSide);
  void drop_impossible_castling_rights();
  bool standard_castling_files() const;
  // No more pieces of each side than its pawns could have promoted to.
  bool material_is_reachable() const;
  void compute_state();
  void move_in_list(Square from, Square to);
  void remove_from_list(Square s);
  void do_castle_move(Move m, Key key);
  void undo_castle_move(Move m);
  void make_room_in_history();
  Bitboard hidden_checkers(Color kingColor, Color sliderColor) const;

  Piece board[64];
  Bitboard piecesByType[8];
  Bitboard piecesByColor[2];
  int pieceCounts[2][8];
  Square pieceSquares[2][8][16];
  int listSlot[64];
  Color activeColor;
  Key keyHistory[MaxGameLength];
  int castlingMask[64];
  StateInfo rootState;
  File kingFile;
  File kingRookFile;
  File queenRookFile;
  int threadIndex;
  StateInfo* state;
};

// Square the king and the rook reach when castling with the rook on rookFrom.
inline Square castle_king_to(Square kingFrom, Square rookFrom) {
  return make_square(kingFrom < rookFrom ? FileG : FileC, square_rank(kingFrom));
}
inline Square castle_rook_to(Square kingFrom, Square rookFrom) {
  return make_square(kingFrom < rookFrom ? FileF : FileD, square_rank(kingFrom));
}

#ifdef VARNOK_CHECKS
#define assert_position_ok(pos) assert((pos).is_ok())
#else
#define assert_position_ok(pos) ((void)0)
#endif

#endif
