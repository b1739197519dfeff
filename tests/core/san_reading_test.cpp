/*
 * Checks that move_from_san turns standard algebraic notation into the one legal move it names,
 * and into MoveNone when the text is malformed, illegal or ambiguous. Expected moves come mostly
 * from coordinate text read in the same position, so castling and en passant moves carry their
 * special encoding. The fixture prepares the engine once, before the first position is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/core/san_reading.h"
#include "engine/protocol/application.h"

namespace {

const char* const AfterE4D5 = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2";
// Black pawns stand on both sides of e5, but only d6 is the en passant square: exd6 is legal and
// exf6 is not.
const char* const EnPassant = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3";
const char* const TwoKnights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
// Both rooks reach a3 along the same file, so only the rank can tell them apart.
const char* const TwoRooks = "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1";
const char* const BothCastlings = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1";
const char* const Promotion = "r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1";
const char* const FoolsMate = "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2";

class San : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }
};

TEST_F(San, NamesTheMoveOfTheCoordinateText) {
  const struct {
    const char* fen;
    const char* san;
    const char* coordinates;
  } cases[] = {
      {StartPosition, "e4", "e2e4"},
      {StartPosition, "Nf3", "g1f3"},
      {AfterE4D5, "exd5", "e4d5"},
      {AfterE4D5, "Bb5+", "f1b5"},
      {EnPassant, "exd6", "e5d6"},
      {TwoKnights, "Nbd2", "b1d2"},
      {TwoKnights, "Nfd2", "f3d2"},
      {TwoRooks, "R1a3", "a1a3"},
      {TwoRooks, "R5a3", "a5a3"},
      {BothCastlings, "O-O", "e1g1"},
      {BothCastlings, "O-O-O", "e1c1"},
      {Promotion, "bxa8=Q+", "b7a8q"},
      {Promotion, "b8=N", "b7b8n"},
      {Promotion, "b8Q", "b7b8q"},
      {FoolsMate, "Qh4#", "d8h4"},
      {FoolsMate, "e5?!", "MoveNone"},
  };
  for (const auto& c : cases) {
    const Position pos(c.fen, 0);
    // The word MoveNone marks a text that must give no move: Black's pawn already stands on e5, so
    // no pawn can go there.
    const Move expected = std::string(c.coordinates) == "MoveNone" ? MoveNone : move_from_string(pos, c.coordinates);
    EXPECT_EQ(move_from_san(pos, c.san), expected) << c.san << " in " << c.fen;
  }
}

TEST_F(San, CastlingIsTheKingTakingItsRook) {
  Position pos(BothCastlings, 0);
  // Compares with the encoded move directly, so a mistake shared with move_from_string would still
  // be seen.
  EXPECT_EQ(move_from_san(pos, "O-O"), make_castle_move(SquareE1, SquareH1));
  EXPECT_EQ(move_from_san(pos, "O-O-O"), make_castle_move(SquareE1, SquareA1));
  const Position black("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1", 0);
  EXPECT_EQ(move_from_san(black, "O-O"), make_castle_move(SquareE8, SquareH8));
}

TEST_F(San, RejectsWhatNamesNoSingleLegalMove) {
  const struct {
    const char* fen;
    const char* san;
  } cases[] = {
      {StartPosition, ""},       {StartPosition, "xyz"},  {StartPosition, "e9"},   {StartPosition, "e5"},
      {StartPosition, "Ke2"},    {StartPosition, "Bb5"},  {StartPosition, "O-O"},  {StartPosition, "Nxf3"},
      {StartPosition, "exd3"},   {StartPosition, "e2e4"}, {AfterE4D5, "e5xd5"},    {TwoKnights, "Nd2"},
      {TwoRooks, "Ra3"},         {Promotion, "b8"},       {Promotion, "b8=K"},     {Promotion, "Nb8=Q"},
      {EnPassant, "d6"},         {EnPassant, "exf6"},     {FoolsMate, "Qh4x"},
  };
  for (const auto& c : cases) {
    const Position pos(c.fen, 0);
    EXPECT_EQ(move_from_san(pos, c.san), MoveNone) << '"' << c.san << "\" in " << c.fen;
  }
}

}  // namespace
