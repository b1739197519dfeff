#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/bitboard.h"
#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "tests/core/core_environment.h"

namespace {

struct FenCase {
  const char* in;
  const char* out;
};

TEST(Fen, WrittenBackWithFourFields) {
  const FenCase cases[] = {
      {StartPosition, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"},
      {"4k3/8/8/8/8/8/8/4K3 b - - 12 40", "4k3/8/8/8/8/8/8/4K3 b - -"},
      // No pawn can take on the named square, so there is no en-passant square.
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -"},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "4k3/8/8/3pP3/8/8/8/4K3 w - d6"},
      // Rook files in the castling field.
      {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -"},
      {"1r1k2r1/8/8/8/8/8/8/1R1K2R1 w GBgb - 0 1", "1r1k2r1/8/8/8/8/8/8/1R1K2R1 w GBgb -"},
      {"1r1k2r1/8/8/8/8/8/8/1R1K2R1 b Gb - 0 1", "1r1k2r1/8/8/8/8/8/8/1R1K2R1 b Gb -"},
      // A right without its rook cannot be used and is not kept.
      {"4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", "4k3/8/8/8/8/8/8/4K3 w - -"},
      // The dropped right named a file of its own; the kept one still reads in standard letters.
      {"r3k3/8/8/8/8/8/8/4K3 b gq - 0 1", "r3k3/8/8/8/8/8/8/4K3 b q -"},
      // Kings on different files: the last letter decides the shared files, and a rook
      // named on the wrong side of the king gives no right.
      {"1rk3r1/pppppppp/8/8/8/8/PPPPPPPP/RK3R2 w GgBb - 0 1", "1rk3r1/pppppppp/8/8/8/8/PPPPPPPP/RK3R2 w b -"},
  };
  for (const FenCase& c : cases) {
    Position pos(0);
    EXPECT_TRUE(pos.from_fen(c.in)) << c.in;
    EXPECT_EQ(pos.to_fen(), c.out) << c.in;
    const Position again(pos.to_fen(), 0);
    EXPECT_EQ(again.to_fen(), c.out);
    EXPECT_EQ(again.get_key(), pos.get_key()) << c.in;
  }
}

TEST(Fen, ClocksAreNotRead) {
  const Position pos("4k3/8/8/8/8/8/8/4K3 b - - 12 40", 0);
  EXPECT_EQ(pos.get_state().halfmoveClock, 0);
  EXPECT_EQ(pos.get_state().historyPly, 0);
  EXPECT_EQ(pos.get_state().pliesSinceNull, 0);
}

TEST(Fen, ReadingStopsAtTheFirstUnusableCharacter) {
  Position pos(0);
  EXPECT_FALSE(pos.from_fen("4k3/8/8/8/8/8/8/4K3 x - - 0 1"));
  EXPECT_EQ(pos.piece_on(SquareE1), WhiteKing);
  EXPECT_EQ(pos.piece_on(SquareE8), BlackKing);
  EXPECT_EQ(pos.side_to_move(), White);

  EXPECT_FALSE(pos.from_fen("4k3/8/8/2X5/8/8/8/4K3 w - - 0 1"));
  EXPECT_EQ(pos.piece_on(SquareE8), BlackKing);
  EXPECT_EQ(pos.piece_on(SquareE1), PieceNone);
}

// Text the reader must survive without writing outside the board; none of it is a
// position that could be played.
TEST(Fen, MalformedTextIsRejectedSafely) {
  const std::string cases[] = {
      "",
      " ",
      "w",
      "9/9/9/9/9/9/9/9 w - -",
      "8/8/8/8/8/8/8/8/8/8/8/8 w - -",
      "////////////////////////////// w - -",
      "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK w - -",
      "QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ w - -",
      "pppppppppppppppppppppppp/8/8/8/8/8/8/8 b - -",
      "99999999999999999999999999999999999999999999999999999999999999999k w - -",
      "8/8/8/8/8/8/8/8 w - -",
      "4k3/8/8/8/8/8/8/4K3",
      "4k3/8/8/8/8/8/8/4K3 w",
      "4k3/8/8/8/8/8/8/4K3 wb - -",
      "4k3/8/8/8/8/8/8/K7 w A - 0 1",
      "4k3/4Q3/8/8/8/8/8/4K3 w - - 0 1",
      "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
      "4k3/8/8/8/8/8/8/4K2p w - - 0 1",
      "k7/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1",
      // More queens than promotions allow, enough to overflow the summed scores.
      "qqqqqqqq/qqqqqqqk/8/8/8/8/8/4K3 w - -",
      "rqqKq/kKq/kqqrqqKq/kKq/kqq w  w ",
      "4k3/8/8/8/8/8/8/4K3 \xff\xfe - -",
      std::string("4k3/8/8/8\0/8/8/8/4K3 w - -", 27),
  };
  for (const std::string& fen : cases) {
    Position pos(0);
    EXPECT_FALSE(pos.from_fen(fen)) << fen;
  }
}

// Random text over the FEN alphabet and random edits of real positions: the reader never
// fails hard, and whatever it accepts can be played.
TEST(Fen, RandomTextIsEitherRejectedOrPlayable) {
  const std::string alphabet = "KQRBNPkqrbnp0123456789/ wb-abcdefghABCDEFGH";
  const std::string seeds[] = {StartPosition, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                               "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "1r1k2r1/8/8/8/8/8/8/1R1K2R1 w GBgb - 0 1"};
  std::mt19937 rng(42);
  int playable = 0;
  for (int i = 0; i < 20000; i++) {
    std::string fen;
    if (i % 2) {
      const int length = int(rng() % 90);
      for (int k = 0; k < length; k++)
        fen += alphabet[rng() % alphabet.size()];
    } else {
      fen = seeds[rng() % 4];
      for (int edits = 1 + int(rng() % 3); edits; edits--)
        fen[rng() % fen.size()] = alphabet[rng() % alphabet.size()];
    }
    Position pos(0);
    if (!pos.from_fen(fen))
      continue;
    playable++;
    ASSERT_TRUE(pos.is_ok()) << fen;
    ASSERT_EQ(Position(pos.to_fen(), 0).get_key(), pos.get_key()) << fen;
    MoveStack moves[MaxMovesPerPosition];
    for (MoveStack *cur = moves, *last = generate_moves(pos, moves); cur != last; cur++) {
      StateInfo st;
      const Key key = pos.get_key();
      pos.do_move(cur->move, st);
      ASSERT_TRUE(pos.is_ok()) << fen;
      pos.undo_move(cur->move);
      ASSERT_EQ(pos.get_key(), key) << fen;
    }
  }
  EXPECT_GT(playable, 1000);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

TEST(Diagram, StartPosition) {
  const Position pos(StartPosition, 0);
  std::string diagram;
  pos.print(diagram);
  const std::vector<std::string> lines = lines_of(diagram);
  const std::string separator = "+---+---+---+---+---+---+---+---+";

  ASSERT_EQ(lines.size(), 1u + 9 + 8 + 2);
  EXPECT_EQ(lines[0], "");
  for (int rank = 0; rank < 9; rank++)
    EXPECT_EQ(lines[1 + 2 * rank], separator);
  for (int rank = 0; rank < 8; rank++)
    EXPECT_EQ(lines[2 + 2 * rank].size(), 33u);
  EXPECT_EQ(lines[2], "|=R=|=N=|=B=|=Q=|=K=|=B=|=N=|=R=|");
  EXPECT_EQ(lines[4], "|=P=|=P=|=P=|=P=|=P=|=P=|=P=|=P=|");
  EXPECT_EQ(lines[6], "| . |   | . |   | . |   | . |   |");
  EXPECT_EQ(lines[8], "|   | . |   | . |   | . |   | . |");
  EXPECT_EQ(lines[14], "| P | P | P | P | P | P | P | P |");
  EXPECT_EQ(lines[16], "| R | N | B | Q | K | B | N | R |");
  EXPECT_EQ(lines[18], "Fen is: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
  EXPECT_EQ(lines[19], "Key is: " + std::to_string(pos.get_key()));
  EXPECT_EQ(diagram.back(), '\n');
}

}  // namespace
