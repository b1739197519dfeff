// Piece-square tables: the value of a white piece on each square, material included,
// mirrored for black, optionally blurred by a random offset per square.

#include "engine/core/mersenne.h"
#include "engine/core/position.h"

// Indexed by Piece, then square: white pieces are rows 1 to 6, black ones rows 9 to 14. The other
// rows stay zero, and so does the whole table until init_piece_square_tables has run.
Score PieceSquareTable[16][64];

// Indexed by Piece. Entries that belong to no piece are 0, so see() counts nothing for a capture
// on an empty square.
int seeValues[17] = {0, 198, 817, 836, 1270, 2521, 0, 0, 0, 198, 817, 836, 1270, 2521, 0, 0, 0};

namespace {

// Both tables are symmetric between the a- and h-sides: rows are ranks 8 down to 1,
// columns the file pairs a/h, b/g, c/f, d/e.
typedef int HalfBoard[8][4];

// The outer rows are zero because no pawn can stand on the first or last rank.
constexpr HalfBoard PawnMg = {
  {0, 0, 0, 0}, {170, 192, 202, 212}, {170, 192, 207, 212}, {170, 192, 215, 234},
  {170, 192, 215, 256}, {170, 192, 207, 234}, {170, 192, 202, 212}, {0, 0, 0, 0}};
constexpr HalfBoard PawnEg = {
  {0, 0, 0, 0}, {250, 250, 250, 250}, {250, 250, 250, 250}, {250, 250, 250, 250},
  {250, 250, 250, 250}, {250, 250, 250, 250}, {250, 250, 250, 250}, {0, 0, 0, 0}};

constexpr HalfBoard KnightMg = {
  {624, 750, 778, 792}, {764, 792, 818, 830}, {806, 830, 858, 872}, {806, 830, 858, 872},
  {792, 818, 844, 858}, {764, 792, 818, 830}, {724, 750, 778, 792}, {682, 710, 737, 750}};
constexpr HalfBoard KnightEg = {
  {742, 767, 791, 804}, {767, 791, 816, 829}, {791, 816, 840, 851}, {804, 829, 851, 864},
  {804, 829, 851, 864}, {791, 816, 840, 851}, {767, 791, 816, 829}, {742, 767, 791, 804}};

constexpr HalfBoard BishopMg = {
  {819, 819, 823, 828}, {819, 836, 832, 836}, {823, 832, 844, 840}, {828, 836, 840, 853},
  {828, 836, 840, 853}, {823, 832, 844, 840}, {819, 836, 832, 836}, {796, 796, 801, 806}};
constexpr HalfBoard BishopEg = {
  {798, 815, 822, 831}, {815, 831, 839, 846}, {822, 839, 846, 853}, {831, 846, 853, 861},
  {831, 846, 853, 861}, {822, 839, 846, 853}, {815, 831, 839, 846}, {798, 815, 822, 831}};

// Only the file matters here, from 1258 on the a- and h-files to 1272 on d and e.
constexpr HalfBoard RookMg = {
  {1258, 1263, 1268, 1272}, {1258, 1263, 1268, 1272}, {1258, 1263, 1268, 1272}, {1258, 1263, 1268, 1272},
  {1258, 1263, 1268, 1272}, {1258, 1263, 1268, 1272}, {1258, 1263, 1268, 1272}, {1258, 1263, 1268, 1272}};
constexpr HalfBoard RookEg = {
  {1281, 1281, 1281, 1281}, {1281, 1281, 1281, 1281}, {1281, 1281, 1281, 1281}, {1281, 1281, 1281, 1281},
  {1281, 1281, 1281, 1281}, {1281, 1281, 1281, 1281}, {1281, 1281, 1281, 1281}, {1281, 1281, 1281, 1281}};

constexpr HalfBoard QueenMg = {
  {2529, 2529, 2529, 2529}, {2529, 2529, 2529, 2529}, {2529, 2529, 2529, 2529}, {2529, 2529, 2529, 2529},
  {2529, 2529, 2529, 2529}, {2529, 2529, 2529, 2529}, {2529, 2529, 2529, 2529}, {2529, 2529, 2529, 2529}};
constexpr HalfBoard QueenEg = {
  {2478, 2504, 2516, 2528}, {2504, 2528, 2540, 2552}, {2516, 2540, 2552, 2564}, {2528, 2552, 2564, 2576},
  {2528, 2552, 2564, 2576}, {2516, 2540, 2552, 2564}, {2504, 2528, 2540, 2552}, {2478, 2504, 2516, 2528}};

// Highest on b1 and g1 at 311, lowest on d8 and e8 at 21; the endgame table instead favours the
// centre.
constexpr HalfBoard KingMg = {
  {94, 119, 69, 21}, {119, 142, 94, 46}, {142, 167, 119, 69}, {167, 190, 142, 94},
  {190, 214, 167, 119}, {214, 238, 190, 142}, {262, 287, 238, 190}, {287, 311, 262, 214}};
constexpr HalfBoard KingEg = {
  {18, 77, 105, 135}, {77, 135, 165, 193}, {105, 165, 193, 222}, {135, 193, 222, 251},
  {135, 193, 222, 251}, {105, 165, 193, 222}, {77, 135, 165, 193}, {18, 77, 105, 135}};

// Indexed by piece type; type 0 is all zero.
constexpr const HalfBoard* MgTables[7] = {nullptr, &PawnMg, &KnightMg, &BishopMg, &RookMg, &QueenMg, &KingMg};
constexpr const HalfBoard* EgTables[7] = {nullptr, &PawnEg, &KnightEg, &BishopEg, &RookEg, &QueenEg, &KingEg};

int half_board_value(const HalfBoard* table, Square s) {
  if (!table)
    return 0;
  File f = square_file(s);
  // Row 0 is rank 8, and files e to h fold onto d to a. For e4 the row is 7 - 3 = 4 and the column
  // 7 - 4 = 3, so PawnMg gives 256, as for d4.
  return (*table)[Rank8 - square_rank(s)][f < FileE ? f : FileH - f];
}

}  // namespace

void Position::init_piece_square_tables(int randomness) {
  for (Square s = SquareA1; s <= SquareH8; s++)
    for (PieceType pt = Pawn; pt <= King; pt++) {
      // The offset runs from -randomness to randomness - 1: for 10, the remainder 0 to 19 becomes
      // -10 to 9. Zero or less draws no random number. Both halves of the score share one offset.
      const int n = randomness > 0 ? int(genrand_int32() % unsigned(2 * randomness)) - randomness : 0;
      PieceSquareTable[pt][s] =
          pack_score(half_board_value(MgTables[pt], s) + n, half_board_value(EgTables[pt], s) + n);
    }
  // Must follow the loop above, whose entries it reads. Negating the packed score negates both
  // halves, so adding up all pieces gives white minus black. Offsets are mirrored too, which keeps
  // the colours equal: without randomness, a black pawn on e5 gets minus the value of a white one
  // on e4.
  for (Square s = SquareA1; s <= SquareH8; s++)
    for (PieceType pt = Pawn; pt <= King; pt++)
      PieceSquareTable[pt + 8][s] = -PieceSquareTable[pt][flip_square(s)];

  // Replaces the 0 of the initialiser with the amount see() also enters for a refused king
  // capture.
  seeValues[WhiteKing] = seeValues[BlackKing] = 10 * QueenValueMidgame;
}
