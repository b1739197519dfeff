/*
 * Pins the integer encodings behind scores, search values, pieces, squares and moves to fixed
 * numbers. Each test stands alone: it calls free functions and reads constant tables directly,
 * with no fixture, no engine start-up and no state passed on. Values that can be negative or sit
 * at a range limit are tried there, since sign and boundary errors do not show with small positive
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/types.h"

TEST(Score, PacksAndUnpacksBothHalves) {
  // The pairs mix signs and touch both ends of the range, so a borrow or sign bit spilling from
  // one half into the other shows up as a wrong neighbour.
  const int halves[][2] = {{5, -3}, {-5, 3}, {0, 0}, {-1, -1}, {0, -1}, {-32768, 32767}, {32767, -32768}, {198, 258}};
  for (auto& h : halves) {
    Score s = pack_score(h[0], h[1]);
    EXPECT_EQ(score_mg(s), h[0]) << h[0] << "," << h[1];
    EXPECT_EQ(score_eg(s), h[1]) << h[0] << "," << h[1];
    if (h[0] == -32768 || h[1] == -32768)
      continue;  // its negation leaves the range of a half
    EXPECT_EQ(score_mg(-s), -h[0]) << h[0] << "," << h[1];
    EXPECT_EQ(score_eg(-s), -h[1]) << h[0] << "," << h[1];
  }
}

TEST(Score, SumsAndDifferencesActPerHalf) {
  // Traced by half: midgame 10 - 30 - 1 = -21, endgame -20 + 5 + 1 = -14.
  Score s = pack_score(10, -20) + pack_score(-30, 5) - pack_score(1, -1);
  EXPECT_EQ(score_mg(s), -21);
  EXPECT_EQ(score_eg(s), -14);
  EXPECT_EQ(score_mg(TempoValue * 2), 96);
  EXPECT_EQ(score_eg(TempoValue * 2), 44);
}

TEST(Score, DivisionTruncatesEachHalfTowardZero) {
  // Rounding down would give -4 for -7 / 2 and -3 for -9 / 4; the expected -3 and -2 hold only if
  // each half is divided on its own and cut toward zero.
  const int cases[][5] = {  // mg, eg, divisor, mg quotient, eg quotient
      {7, -7, 2, 3, -3}, {-7, 7, 2, -3, 3}, {-9, -9, 4, -2, -2}, {100, 1, 3, 33, 0}};
  for (auto& c : cases) {
    Score q = pack_score(c[0], c[1]) / c[2];
    EXPECT_EQ(score_mg(q), c[3]);
    EXPECT_EQ(score_eg(q), c[4]);
  }
}

TEST(Value, MateDistancesAreStoredRelativeToTheNode) {
  // A mate 50 plies from the root is 43 plies from a node at ply 7, so storing adds the ply to a
  // winning mate and subtracts it from a losing one. The shift starts exactly at ValueMateInPlyMax
  // and ValueMatedInPlyMax; one step inside those bounds, a value passes unchanged in both
  // directions.
  const Value cases[][2] = {  // value at ply 7, value stored
      {ValueMate - 50, ValueMate - 43},
      {-ValueMate + 50, -ValueMate + 43},
      {ValueMateInPlyMax, ValueMateInPlyMax + 7},
      {ValueMatedInPlyMax, ValueMatedInPlyMax - 7},
      {ValueMateInPlyMax - 1, ValueMateInPlyMax - 1},
      {ValueMatedInPlyMax + 1, ValueMatedInPlyMax + 1},
      {ValueDraw, ValueDraw}};
  for (auto& c : cases) {
    EXPECT_EQ(value_to_tt(c[0], 7), c[1]) << int(c[0]);
    EXPECT_EQ(value_from_tt(c[1], 7), c[0]) << int(c[0]);
  }
  EXPECT_EQ(mate_in(3), ValueMate - 3);
  EXPECT_EQ(mated_in(3), -ValueMate + 3);
}

TEST(Value, CentipawnConversionsUseDifferentScales) {
  // The two conversions do not undo each other: 198 already reads as 100 centipawns, yet 100
  // centipawns become 256. Both cut toward zero, so -1 gives 0 one way and -2, from -2.56, the
  // other.
  EXPECT_EQ(value_to_centipawns(Value(198)), 100);
  EXPECT_EQ(value_to_centipawns(Value(-1)), 0);
  EXPECT_EQ(value_to_centipawns(Value(-197)), -99);
  EXPECT_EQ(value_from_centipawns(100), 256);
  EXPECT_EQ(value_from_centipawns(200), 512);
  EXPECT_EQ(value_from_centipawns(-1), -2);
}

TEST(Piece, EncodingSplitsIntoColourAndType) {
  EXPECT_EQ(piece_of_color_and_type(White, Pawn), WhitePawn);
  EXPECT_EQ(piece_of_color_and_type(Black, King), BlackKing);
  EXPECT_EQ(int(BlackPawn), 9);
  EXPECT_EQ(color_of_piece(BlackKnight), Black);
  EXPECT_EQ(type_of_piece(BlackKnight), Knight);
  EXPECT_EQ(opposite_color(Black), White);
  // The empty code belongs to neither side.
  EXPECT_NE(color_of_piece(PieceNone), White);
  EXPECT_NE(color_of_piece(PieceNone), Black);
  EXPECT_EQ(type_of_piece(PieceNone), PieceTypeNone);
}

TEST(Piece, TablesReadZeroForEveryCodeThatIsNoPiece) {
  // Index 16 is read too, so each of these tables needs at least 17 entries.
  for (int p : {0, 6, 7, 8, 14, 15, 16}) {
    EXPECT_EQ(PieceValueMidgame[p], 0) << p;
    EXPECT_EQ(PieceValueEndgame[p], 0) << p;
    EXPECT_EQ(SlidingArray[p], 0) << p;
  }
  EXPECT_EQ(PieceValueMidgame[BlackQueen], 2521);
  EXPECT_EQ(PieceValueEndgame[WhiteRook], 1278);
  // Sliding codes combine as bits: bishop 1, rook 2, and the queen has both, 3.
  EXPECT_EQ(SlidingArray[WhiteBishop], 1);
  EXPECT_EQ(SlidingArray[BlackRook], 2);
  EXPECT_EQ(SlidingArray[BlackQueen], 3);
}

TEST(Piece, CharactersOfPieceTypes) {
  EXPECT_EQ(piece_type_to_char(Bishop, true), 'B');
  EXPECT_EQ(piece_type_to_char(Knight, false), 'n');
  EXPECT_EQ(piece_type_to_char(PieceTypeNone, false), ' ');
  // Reading accepts either case, and a character that names no piece yields PieceTypeNone instead
  // of an error.
  const std::pair<char, PieceType> fromChar[] = {
      {'x', PieceTypeNone}, {' ', PieceTypeNone}, {'K', King}, {'p', Pawn}, {'P', Pawn}, {'q', Queen}, {'R', Rook}};
  for (auto& c : fromChar)
    EXPECT_EQ(piece_type_from_char(c.first), c.second) << c.first;
}

TEST(Square, CoordinatesAndDistances) {
  EXPECT_EQ(make_square(FileE, Rank4), SquareE4);
  EXPECT_EQ(square_file(SquareG7), FileG);
  EXPECT_EQ(square_rank(SquareG7), Rank7);
  EXPECT_EQ(flip_square(SquareE2), SquareE7);
  EXPECT_EQ(relative_rank(Black, SquareE2), Rank7);
  EXPECT_EQ(relative_rank(White, SquareE2), Rank2);
  EXPECT_EQ(square_color(SquareA1), Dark);
  EXPECT_EQ(square_color(SquareH1), Light);
  EXPECT_EQ(square_color(SquareH8), Dark);
  EXPECT_EQ(square_distance(SquareA1, SquareH8), 7);
  // Distance is the larger of the file and rank gaps, here 1 and 2, not their sum.
  EXPECT_EQ(square_distance(SquareE4, SquareF6), 2);
  EXPECT_EQ(square_distance(SquareC3, SquareC3), 0);
}

TEST(Move, FieldsLandInTheirBits) {
  Move m = make_promotion_move(SquareB7, SquareA8, Queen);
  // Destination takes bits 0 to 5, origin bits 6 to 11, and the promotion type starts at bit 12.
  // The en passant and castling flags checked below are bits 15 and 16, so a castling move does
  // not fit in 16 bits.
  EXPECT_EQ(int(m), SquareA8 | SquareB7 << 6 | 5 << 12);
  EXPECT_EQ(move_from(m), SquareB7);
  EXPECT_EQ(move_to(m), SquareA8);
  EXPECT_EQ(move_promotion(m), Queen);
  EXPECT_TRUE(move_is_promotion(m));
  EXPECT_FALSE(move_is_ep(m) || move_is_castle(m));

  Move ep = make_ep_move(SquareE5, SquareD6);
  EXPECT_EQ(int(ep), SquareD6 | SquareE5 << 6 | 0x8000);
  EXPECT_TRUE(move_is_ep(ep));
  EXPECT_FALSE(move_is_promotion(ep));

  // Castling: the king moves onto its own rook.
  Move castle = make_castle_move(SquareE1, SquareH1);
  EXPECT_EQ(int(castle), SquareH1 | SquareE1 << 6 | 0x10000);
  EXPECT_TRUE(move_is_castle(castle));

  // The null move is coded with equal origin and destination, which no real move can have.
  EXPECT_EQ(make_move(SquareB1, SquareB1), MoveNull);
  EXPECT_EQ(sizeof(MoveStack), 8u);
}

TEST(CastleRights, SideBitsOfEachColour) {
  EXPECT_EQ(king_side_right(White), WhiteKingSide);
  EXPECT_EQ(king_side_right(Black), BlackKingSide);
  EXPECT_EQ(queen_side_right(White), WhiteQueenSide);
  EXPECT_EQ(queen_side_right(Black), BlackQueenSide);
}
