#ifndef VARNOK_ENGINE_CORE_TYPES_H
#define VARNOK_ENGINE_CORE_TYPES_H

// The engine's shared vocabulary: colours, pieces, squares, moves, values,
// packed midgame/endgame scores and depths. Every encoding here is relied on
// bit for bit by hash entries, move lists and tables elsewhere.

#include <cstdint>
#include <cstdlib>

// Arithmetic for the enumerations that stand for plain numbers. The underlying
// type is fixed to int everywhere, so every int value is a valid enumerator.
#define VARNOK_ENABLE_ADD_OPERATORS(T)                                               \
  inline T operator+(T a, T b) { return T(int(a) + int(b)); }                       \
  inline T operator+(T a, int b) { return T(int(a) + b); }                          \
  inline T operator+(int a, T b) { return T(a + int(b)); }                          \
  inline T operator-(T a, T b) { return T(int(a) - int(b)); }                       \
  inline T operator-(T a, int b) { return T(int(a) - b); }                          \
  inline T operator-(int a, T b) { return T(a - int(b)); }                          \
  inline T& operator+=(T& a, int b) { return a = a + b; }                           \
  inline T& operator-=(T& a, int b) { return a = a - b; }                           \
  inline T& operator++(T& a) { return a = T(int(a) + 1); }                          \
  inline T& operator--(T& a) { return a = T(int(a) - 1); }                          \
  inline T operator++(T& a, int) { T old = a; ++a; return old; }                    \
  inline T operator--(T& a, int) { T old = a; --a; return old; }

#define VARNOK_ENABLE_FULL_OPERATORS(T)                                              \
  VARNOK_ENABLE_ADD_OPERATORS(T)                                                    \
  inline T operator-(T a) { return T(-int(a)); }                                    \
  inline T operator*(T a, int b) { return T(int(a) * b); }                          \
  inline T operator*(int a, T b) { return T(a * int(b)); }                          \
  inline T operator/(T a, int b) { return T(int(a) / b); }                          \
  inline T& operator*=(T& a, int b) { return a = a * b; }                           \
  inline T& operator/=(T& a, int b) { return a = a / b; }

// ---------------------------------------------------------------- colours and pieces

enum Color : int { White = 0, Black = 1, ColorNone = 2 };

inline Color opposite_color(Color c) { return Color(c ^ 1); }
inline Color& operator++(Color& c) { return c = Color(c + 1); }

enum PieceType : int {
  PieceTypeNone = 0, Pawn = 1, Knight = 2, Bishop = 3, Rook = 4, Queen = 5, King = 6
};
inline PieceType& operator++(PieceType& pt) { return pt = PieceType(pt + 1); }

enum Piece : int {
  WhitePawn = 1, WhiteKnight = 2, WhiteBishop = 3, WhiteRook = 4, WhiteQueen = 5, WhiteKing = 6,
  BlackPawn = 9, BlackKnight = 10, BlackBishop = 11, BlackRook = 12, BlackQueen = 13, BlackKing = 14,
  PieceNone = 16
};
inline Piece& operator++(Piece& p) { return p = Piece(p + 1); }

inline Piece piece_of_color_and_type(Color c, PieceType pt) { return Piece((c << 3) | pt); }
// The empty code 16 yields ColorNone, which matches neither side.
inline Color color_of_piece(Piece p) { return Color(p >> 3); }
inline PieceType type_of_piece(Piece p) { return PieceType(p & 7); }

// ---------------------------------------------------------------- squares

enum Square : int {
  SquareA1, SquareB1, SquareC1, SquareD1, SquareE1, SquareF1, SquareG1, SquareH1,
  SquareA2, SquareB2, SquareC2, SquareD2, SquareE2, SquareF2, SquareG2, SquareH2,
  SquareA3, SquareB3, SquareC3, SquareD3, SquareE3, SquareF3, SquareG3, SquareH3,
  SquareA4, SquareB4, SquareC4, SquareD4, SquareE4, SquareF4, SquareG4, SquareH4,
  SquareA5, SquareB5, SquareC5, SquareD5, SquareE5, SquareF5, SquareG5, SquareH5,
  SquareA6, SquareB6, SquareC6, SquareD6, SquareE6, SquareF6, SquareG6, SquareH6,
  SquareA7, SquareB7, SquareC7, SquareD7, SquareE7, SquareF7, SquareG7, SquareH7,
  SquareA8, SquareB8, SquareC8, SquareD8, SquareE8, SquareF8, SquareG8, SquareH8,
  SquareNone
};

enum File : int { FileA, FileB, FileC, FileD, FileE, FileF, FileG, FileH };
enum Rank : int { Rank1, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8 };

// Square offsets of one step in each direction.
enum SquareDelta : int {
  DeltaN = 8, DeltaE = 1, DeltaS = -8, DeltaW = -1,
  DeltaNN = 16, DeltaSS = -16,
  DeltaNE = 9, DeltaNW = 7, DeltaSE = -7, DeltaSW = -9
};

VARNOK_ENABLE_ADD_OPERATORS(Square)
VARNOK_ENABLE_ADD_OPERATORS(File)
VARNOK_ENABLE_ADD_OPERATORS(Rank)

enum SquareColor : int { DarkSquare = 0, LightSquare = 1 };

inline Square make_square(File f, Rank r) { return Square((r << 3) | f); }
inline File square_file(Square s) { return File(s & 7); }
inline Rank square_rank(Square s) { return Rank(s >> 3); }
// Same file, mirrored rank: the square as the other side sees it.
inline Square flip_square(Square s) { return Square(s ^ 56); }
inline Square relative_square(Color c, Square s) { return Square(s ^ (c * 56)); }
inline Rank relative_rank(Color c, Rank r) { return Rank(r ^ (c * 7)); }
inline Rank relative_rank(Color c, Square s) { return relative_rank(c, square_rank(s)); }
inline SquareColor square_color(Square s) { return SquareColor((s + (s >> 3)) & 1); }
inline bool opposite_color_squares(Square s1, Square s2) { return square_color(s1) != square_color(s2); }
// The forward step of a pawn of colour c.
inline SquareDelta pawn_push(Color c) { return c == White ? DeltaN : DeltaS; }

inline int file_distance(Square s1, Square s2) { return std::abs(square_file(s1) - square_file(s2)); }
inline int rank_distance(Square s1, Square s2) { return std::abs(square_rank(s1) - square_rank(s2)); }
// King steps between the two squares.
inline int square_distance(Square s1, Square s2) {
  int f = file_distance(s1, s2), r = rank_distance(s1, s2);
  return f > r ? f : r;
}

inline bool square_is_ok(Square s) { return s >= SquareA1 && s <= SquareH8; }

// ---------------------------------------------------------------- bitboards and keys

typedef uint64_t Bitboard;
typedef uint64_t Key;

// ---------------------------------------------------------------- moves

// Bits 0-5 destination, 6-11 origin, 12-14 promotion type, 15 en passant,
// 16 castling (encoded as the king capturing its own rook).
enum Move : int { MoveNone = 0, MoveNull = 65 };

inline Square move_from(Move m) { return Square((m >> 6) & 0x3F); }
inline Square move_to(Move m) { return Square(m & 0x3F); }
inline PieceType move_promotion(Move m) { return PieceType((m >> 12) & 7); }
inline bool move_is_promotion(Move m) { return (m & 0x7000) != 0; }
inline bool move_is_ep(Move m) { return (m & 0x8000) != 0; }
inline bool move_is_castle(Move m) { return (m & 0x10000) != 0; }
// Promotion, en passant or castling: the moves whose effect is more than a piece moving.
inline bool move_is_special(Move m) { return (m & 0x1F000) != 0; }
// MoveNone and MoveNull both have origin equal to destination.
inline bool move_is_ok(Move m) { return move_from(m) != move_to(m); }

inline Move make_move(Square from, Square to) { return Move(to | (from << 6)); }
inline Move make_promotion_move(Square from, Square to, PieceType promotion) {
  return Move(to | (from << 6) | (promotion << 12));
}
inline Move make_ep_move(Square from, Square to) { return Move(to | (from << 6) | 0x8000); }
inline Move make_castle_move(Square kingFrom, Square rookFrom) {
  return Move(rookFrom | (kingFrom << 6) | 0x10000);
}

// Element of every move list; generators fill `move`, move ordering `score`.
struct MoveStack {
  Move move;
  int score;
};

inline bool operator<(const MoveStack& a, const MoveStack& b) { return a.score < b.score; }

// Room a caller provides for one generated move list.
const int MaxMovesPerPosition = 256;

// ---------------------------------------------------------------- castling rights

enum CastlingRight : int {
  CastlingNone = 0,
  WhiteKingSide = 1, BlackKingSide = 2, WhiteQueenSide = 4, BlackQueenSide = 8,
  CastlingAll = 15
};

inline CastlingRight king_side_right(Color c) { return CastlingRight(c + 1); }
inline CastlingRight queen_side_right(Color c) { return CastlingRight((c + 1) << 2); }

// ---------------------------------------------------------------- values and depths

const int PlyMax = 100;

enum Value : int {
  ValueDraw = 0,
  ValueKnownWin = 15000,
  ValueMate = 30000,
  ValueInfinite = 30001,
  ValueNone = 30002,
  ValueMateInPlyMax = ValueMate - PlyMax,
  ValueMatedInPlyMax = -ValueMate + PlyMax,

  PawnValueMidgame = 198, PawnValueEndgame = 258,
  KnightValueMidgame = 817, KnightValueEndgame = 846,
  BishopValueMidgame = 836, BishopValueEndgame = 857,
  RookValueMidgame = 1270, RookValueEndgame = 1278,
  QueenValueMidgame = 2521, QueenValueEndgame = 2558
};
VARNOK_ENABLE_FULL_OPERATORS(Value)

inline Value value_mate_in(int ply) { return ValueMate - ply; }
inline Value value_mated_in(int ply) { return -ValueMate + ply; }

// Mate scores are stored relative to the node, not to the root.
inline Value value_to_tt(Value v, int ply) {
  if (v >= ValueMateInPlyMax) return v + ply;
  if (v <= ValueMatedInPlyMax) return v - ply;
  return v;
}

inline Value value_from_tt(Value v, int ply) {
  if (v >= ValueMateInPlyMax) return v - ply;
  if (v <= ValueMatedInPlyMax) return v + ply;
  return v;
}

// Not inverses of each other: the first divides by the midgame pawn, the
// second scales by 256 per hundred centipawns.
inline int value_to_centipawns(Value v) { return (int(v) * 100) / int(PawnValueMidgame); }
inline Value value_from_centipawns(int cp) { return Value((cp * 256) / 100); }

// Half plies.
enum Depth : int { DepthZero = 0, DepthPerPly = 2 };
VARNOK_ENABLE_FULL_OPERATORS(Depth)

// ---------------------------------------------------------------- packed scores

// Midgame and endgame value in one word, so both are summed by one addition.
enum Score : int { ScoreZero = 0 };
VARNOK_ENABLE_ADD_OPERATORS(Score)

inline Score pack_score(int mg, int eg) { return Score(mg * 65536 + eg); }
inline Value score_eg(Score s) { return Value(int16_t(uint16_t(unsigned(s) & 0xFFFF))); }
// The added 32768 undoes the borrow a negative endgame half takes from the upper half.
inline Value score_mg(Score s) { return Value((int(s) + 32768) >> 16); }

inline Score operator-(Score s) { return Score(-int(s)); }
inline Score operator*(Score s, int k) { return Score(int(s) * k); }
inline Score operator*(int k, Score s) { return Score(k * int(s)); }
// Each half on its own, truncating toward zero.
inline Score operator/(Score s, int d) { return pack_score(score_mg(s) / d, score_eg(s) / d); }

// ---------------------------------------------------------------- constant tables

// Indexed by Piece; every code that is no piece (including PieceNone) maps to 0.
inline constexpr Value PieceValueMidgame[17] = {
  ValueDraw, PawnValueMidgame, KnightValueMidgame, BishopValueMidgame, RookValueMidgame,
  QueenValueMidgame, ValueDraw, ValueDraw,
  ValueDraw, PawnValueMidgame, KnightValueMidgame, BishopValueMidgame, RookValueMidgame,
  QueenValueMidgame, ValueDraw, ValueDraw,
  ValueDraw
};

inline constexpr Value PieceValueEndgame[17] = {
  ValueDraw, PawnValueEndgame, KnightValueEndgame, BishopValueEndgame, RookValueEndgame,
  QueenValueEndgame, ValueDraw, ValueDraw,
  ValueDraw, PawnValueEndgame, KnightValueEndgame, BishopValueEndgame, RookValueEndgame,
  QueenValueEndgame, ValueDraw, ValueDraw,
  ValueDraw
};

// Whether a piece slides: 1 diagonally, 2 orthogonally, 3 both.
inline constexpr int SlidingArray[17] = {0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0};

inline const Score TempoValue = pack_score(48, 22);

inline constexpr const char* StartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Index = piece type, plus 7 for the upper-case letter.
inline constexpr const char PieceChars[] = " pnbrqk PNBRQK";

// True while the option "UCI_Chess960" is on.
inline bool Chess960 = false;

inline char piece_type_to_char(PieceType pt, bool upper) { return PieceChars[pt + (upper ? 7 : 0)]; }

// "p" and "P" both give Pawn; a character that is no piece letter gives PieceTypeNone.
inline PieceType piece_type_from_char(char c) {
  for (int i = 0; PieceChars[i]; i++)
    if (PieceChars[i] == c) return PieceType(i % 7);
  return PieceTypeNone;
}

#endif
