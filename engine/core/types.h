#ifndef VARNOK_ENGINE_CORE_TYPES_H
#define VARNOK_ENGINE_CORE_TYPES_H

// The engine's shared vocabulary: colours, pieces, squares, moves, values, packed
// midgame/endgame scores and depths. Hash entries, move lists and tables elsewhere
// rely on every encoding here bit for bit.

#include <cstdint>
#include <cstdlib>

// ---------------------------------------------------------------- operators

// Arithmetic on the enumerated number types, so that expressions such as `s + 8`,
// `alpha - 1` or `depth - DepthPerPly` keep their type instead of decaying to int.
// Every enumeration has int as its fixed underlying type, so any int is a valid value.

// Square, File, Rank, Color, PieceType, Piece: stepping and offsets.
#define VARNOK_INDEX_OPERATORS(T)                                                        \
  constexpr T operator+(T a, int d) { return T(int(a) + d); }                            \
  constexpr T operator-(T a, int d) { return T(int(a) - d); }                            \
  inline T& operator+=(T& a, int d) { return a = a + d; }                                \
  inline T& operator-=(T& a, int d) { return a = a - d; }                                \
  inline T& operator++(T& a) { return a = a + 1; }                                       \
  inline T& operator--(T& a) { return a = a - 1; }                                       \
  inline T operator++(T& a, int) { T old = a; ++a; return old; }                         \
  inline T operator--(T& a, int) { T old = a; --a; return old; }

// Score: sums, differences, negation and scaling by an int (division is per half).
#define VARNOK_SUM_OPERATORS(T)                                                          \
  constexpr T operator+(T a, T b) { return T(int(a) + int(b)); }                         \
  constexpr T operator-(T a, T b) { return T(int(a) - int(b)); }                         \
  constexpr T operator-(T a) { return T(-int(a)); }                                      \
  constexpr T operator*(T a, int k) { return T(int(a) * k); }                            \
  constexpr T operator*(int k, T a) { return T(k * int(a)); }                            \
  inline T& operator+=(T& a, T b) { return a = a + b; }                                  \
  inline T& operator-=(T& a, T b) { return a = a - b; }                                  \
  inline T& operator*=(T& a, int k) { return a = a * k; }

// Value, Depth: everything above plus offsets by an int on either side and plain division.
#define VARNOK_ARITHMETIC_OPERATORS(T)                                                   \
  VARNOK_SUM_OPERATORS(T)                                                                \
  VARNOK_INDEX_OPERATORS(T)                                                              \
  constexpr T operator+(int d, T a) { return T(d + int(a)); }                            \
  constexpr T operator-(int d, T a) { return T(d - int(a)); }                            \
  constexpr T operator/(T a, int d) { return T(int(a) / d); }                            \
  constexpr int operator/(T a, T b) { return int(a) / int(b); }                          \
  inline T& operator/=(T& a, int d) { return a = a / d; }

// ---------------------------------------------------------------- values and depths

// Deepest search ply; mate scores are counted in plies from the root.
constexpr int PlyMax = 100;

// Evaluation and search values; one midgame pawn is worth 198.
enum Value : int {
  ValueDraw = 0,
  ValueKnownWin = 15000,
  ValueMate = 30000,
  ValueInfinite = 30001,
  ValueNone = 30002,
  ValueMateInPlyMax = ValueMate - PlyMax,
  ValueMatedInPlyMax = -ValueMateInPlyMax
};

VARNOK_ARITHMETIC_OPERATORS(Value)

// Search depth in half plies.
enum Depth : int { DepthZero = 0, DepthPerPly = 2 };

VARNOK_ARITHMETIC_OPERATORS(Depth)

constexpr Value mate_in(int ply) { return ValueMate - ply; }
constexpr Value mated_in(int ply) { return -ValueMate + ply; }

// Mate distances are stored relative to the node that stores them, so that a
// transposition reached at another ply still reports the right distance.
constexpr Value value_to_tt(Value v, int ply) {
  return v >= ValueMateInPlyMax ? v + ply : v <= ValueMatedInPlyMax ? v - ply : v;
}

constexpr Value value_from_tt(Value v, int ply) {
  return v >= ValueMateInPlyMax ? v - ply : v <= ValueMatedInPlyMax ? v + ply : v;
}

// Not inverses of each other: the text scale divides by the midgame pawn value,
// while values entered in centipawns use 256 per pawn.
constexpr int value_to_centipawns(Value v) { return int(v) * 100 / 198; }
constexpr Value value_from_centipawns(int cp) { return Value(cp * 256 / 100); }

// ---------------------------------------------------------------- packed scores

// A midgame and an endgame value in one word, so that both are summed by a single
// addition. The endgame half is the low 16 bits read as signed; a negative endgame
// half borrows one from the midgame half, which score_mg adds back.
enum Score : int { ScoreZero = 0 };

VARNOK_SUM_OPERATORS(Score)

constexpr Score pack_score(int mg, int eg) { return Score(mg * 65536 + eg); }

constexpr Value score_eg(Score s) { return Value(int16_t(uint16_t(unsigned(s) & 0xFFFF))); }

constexpr Value score_mg(Score s) { return Value((int(s) + 32768) >> 16); }

// Each half divided on its own, truncating toward zero.
constexpr Score operator/(Score s, int d) { return pack_score(score_mg(s) / d, score_eg(s) / d); }

inline Score& operator/=(Score& s, int d) { return s = s / d; }

// Bonus of the side to move, kept inside every position's incremental score.
constexpr Score TempoValue = pack_score(48, 22);

// ---------------------------------------------------------------- colours and pieces

enum Color : int { White, Black };

VARNOK_INDEX_OPERATORS(Color)

enum PieceType : int { PieceTypeNone, Pawn, Knight, Bishop, Rook, Queen, King };

VARNOK_INDEX_OPERATORS(PieceType)

// Colour × 8 + type. The empty code 16 has colour 2, which is neither colour: legality
// tests compare a square's colour with the side to move and rely on that.
enum Piece : int {
  WhitePawn = 1, WhiteKnight, WhiteBishop, WhiteRook, WhiteQueen, WhiteKing,
  BlackPawn = 9, BlackKnight, BlackBishop, BlackRook, BlackQueen, BlackKing,
  PieceNone = 16
};

VARNOK_INDEX_OPERATORS(Piece)

constexpr Color opposite_color(Color c) { return Color(c ^ 1); }
constexpr Color color_of_piece(Piece p) { return Color(p >> 3); }
constexpr PieceType type_of_piece(Piece p) { return PieceType(p & 7); }
constexpr Piece piece_of_color_and_type(Color c, PieceType pt) { return Piece(c * 8 + pt); }

constexpr Value PawnValueMidgame = Value(198), PawnValueEndgame = Value(258);
constexpr Value KnightValueMidgame = Value(817), KnightValueEndgame = Value(846);
constexpr Value BishopValueMidgame = Value(836), BishopValueEndgame = Value(857);
constexpr Value RookValueMidgame = Value(1270), RookValueEndgame = Value(1278);
constexpr Value QueenValueMidgame = Value(2521), QueenValueEndgame = Value(2558);

// Tables indexed by Piece; every code that is no piece, the empty square included, reads 0.
constexpr Value PieceValueMidgame[17] = {
  ValueDraw, PawnValueMidgame, KnightValueMidgame, BishopValueMidgame, RookValueMidgame, QueenValueMidgame,
  ValueDraw, ValueDraw,
  ValueDraw, PawnValueMidgame, KnightValueMidgame, BishopValueMidgame, RookValueMidgame, QueenValueMidgame,
  ValueDraw, ValueDraw,
  ValueDraw
};

constexpr Value PieceValueEndgame[17] = {
  ValueDraw, PawnValueEndgame, KnightValueEndgame, BishopValueEndgame, RookValueEndgame, QueenValueEndgame,
  ValueDraw, ValueDraw,
  ValueDraw, PawnValueEndgame, KnightValueEndgame, BishopValueEndgame, RookValueEndgame, QueenValueEndgame,
  ValueDraw, ValueDraw,
  ValueDraw
};

// How a piece slides: 1 diagonally, 2 orthogonally, 3 both, 0 not at all.
constexpr int SlidingArray[17] = {0, 0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0};

// Index = piece type, plus 7 for the upper-case (white) letter.
constexpr char PieceChars[] = " pnbrqk PNBRQK";

constexpr char piece_type_to_char(PieceType pt, bool upper) { return PieceChars[pt + (upper ? 7 : 0)]; }

// 0 for a character that names no piece; either case names the same type.
constexpr PieceType piece_type_from_char(char c) {
  for (int i = 0; PieceChars[i]; ++i)
    if (PieceChars[i] == c)
      return PieceType(i % 7);
  return PieceTypeNone;
}

// ---------------------------------------------------------------- squares

// a1 = 0, b1 = 1, ..., h8 = 63.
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

VARNOK_INDEX_OPERATORS(Square)

enum File : int { FileA, FileB, FileC, FileD, FileE, FileF, FileG, FileH };

VARNOK_INDEX_OPERATORS(File)

enum Rank : int { Rank1, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8 };

VARNOK_INDEX_OPERATORS(Rank)

// a1 is dark.
enum SquareColor : int { Dark, Light };

constexpr Square make_square(File f, Rank r) { return Square(r * 8 + f); }
constexpr File square_file(Square s) { return File(s & 7); }
constexpr Rank square_rank(Square s) { return Rank(s >> 3); }

// The same square seen from Black's side of the board.
constexpr Square flip_square(Square s) { return Square(s ^ 56); }
constexpr Square relative_square(Color c, Square s) { return Square(s ^ (c * 56)); }

constexpr Rank relative_rank(Color c, Rank r) { return Rank(r ^ (c * 7)); }
constexpr Rank relative_rank(Color c, Square s) { return relative_rank(c, square_rank(s)); }

constexpr SquareColor square_color(Square s) { return SquareColor((square_file(s) + square_rank(s)) & 1); }

// One step forward for a pawn of colour c.
constexpr int pawn_push(Color c) { return c == White ? 8 : -8; }

inline int file_distance(Square s1, Square s2) { return std::abs(square_file(s1) - square_file(s2)); }
inline int rank_distance(Square s1, Square s2) { return std::abs(square_rank(s1) - square_rank(s2)); }

// King steps between the two squares.
inline int square_distance(Square s1, Square s2) {
  int files = file_distance(s1, s2), ranks = rank_distance(s1, s2);
  return files > ranks ? files : ranks;
}

// ---------------------------------------------------------------- boards and keys

// A set of squares, bit n for square n. The target is 32-bit, so the hot routines
// work on the two halves: low a1..h4, high a5..h8.
typedef uint64_t Bitboard;

// Zobrist hash key.
typedef uint64_t Key;

// ---------------------------------------------------------------- moves

// Bits 0-5 destination, 6-11 origin, 12-14 promotion type, 15 en passant, 16 castling.
// Castling is the king moving onto its own rook's square, in standard chess and Chess960
// alike. The moving and captured pieces are read from the board, never from the move.
enum Move : int {
  MoveNone = 0,
  MoveNull = 65  // b1 to b1
};

constexpr int MovePromotionMask = 0x7000;
constexpr int MoveEnPassantFlag = 0x8000;
constexpr int MoveCastleFlag = 0x10000;

constexpr Square move_to(Move m) { return Square(m & 0x3F); }
constexpr Square move_from(Move m) { return Square((m >> 6) & 0x3F); }
constexpr PieceType move_promotion(Move m) { return PieceType((m & MovePromotionMask) >> 12); }
constexpr bool move_is_promotion(Move m) { return m & MovePromotionMask; }
constexpr bool move_is_ep(Move m) { return m & MoveEnPassantFlag; }
constexpr bool move_is_castle(Move m) { return m & MoveCastleFlag; }
// Promotion, en passant or castling: more than one piece or piece type changes.
constexpr bool move_is_special(Move m) { return m & (MovePromotionMask | MoveEnPassantFlag | MoveCastleFlag); }

constexpr Move make_move(Square from, Square to) { return Move(from << 6 | to); }
constexpr Move make_promotion_move(Square from, Square to, PieceType promotion) {
  return Move(make_move(from, to) | promotion << 12);
}
constexpr Move make_ep_move(Square from, Square to) { return Move(make_move(from, to) | MoveEnPassantFlag); }
constexpr Move make_castle_move(Square kingFrom, Square rookFrom) {
  return Move(make_move(kingFrom, rookFrom) | MoveCastleFlag);
}

// Element of every move list; generators are given room for MaxMovesPerPosition entries.
struct MoveStack {
  Move move;
  int score;
};

constexpr int MaxMovesPerPosition = 256;

// ---------------------------------------------------------------- castling rights

// A 4-bit set kept in the position state.
enum CastlingRight : int {
  CastlingNone = 0,
  WhiteKingSide = 1,
  BlackKingSide = 2,
  WhiteQueenSide = 4,
  BlackQueenSide = 8,
  CastlingAll = 15
};

constexpr CastlingRight king_side_right(Color c) { return CastlingRight(c + 1); }
constexpr CastlingRight queen_side_right(Color c) { return CastlingRight((c + 1) << 2); }

// ---------------------------------------------------------------- game constants

constexpr const char* StartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// True while the option "UCI_Chess960" is on.
inline bool Chess960 = false;

#endif
