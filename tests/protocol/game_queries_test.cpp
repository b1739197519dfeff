/*
 * Checks the questions a game asks about its position: how it ended, what the opening book plays
 * and how the moves read as PGN. The tests build a position with "position" commands and then
 * query it through new UCI_Command objects, so they also show that the position and its history
 * last between commands. The outcome follows the players' rules, which are stricter about
 * repetition than the search's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"

namespace {

class GameQueries : public ::testing::Test {
protected:
  void SetUp() override {
    Application::initialize();
    run("ucinewgame");
  }
  std::string run(const std::string& line) { return UCI_Command().Execute(line); }
};

// Bishops on c7 and e3 stand on squares of one colour, so neither side can mate; with the bishops
// on d7 and e3 the colours differ and play goes on. One knight is a draw, two are not. The
// starting position counts as the first occurrence, so it stands for the third time after eight
// knight moves.
TEST_F(GameQueries, OutcomeByThePlayersRules) {
  const struct {
    const char* setup;
    const char* outcome;
  } cases[] = {
      {"position startpos", "none"},
      {"position startpos moves f2f3 e7e5 g2g4 d8h4", "checkmate"},
      {"position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "stalemate"},
      {"position fen 8/8/4k3/8/8/3K4/8/8 w - - 0 1", "draw by insufficient material"},
      {"position fen 8/8/4k3/8/8/3KN3/8/8 w - - 0 1", "draw by insufficient material"},
      {"position fen 8/2b5/4k3/8/8/3KB3/8/8 w - - 0 1", "draw by insufficient material"},  // both on light squares
      {"position fen 8/3b4/4k3/8/8/3KB3/8/8 w - - 0 1", "none"},
      {"position fen 8/8/4k3/8/8/2NKN3/8/8 w - - 0 1", "none"},
      // A position back once is no draw for the game, only the third time.
      {"position startpos moves g1f3 g8f6 f3g1 f6g8", "none"},
      {"position startpos moves g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", "draw by repetition"},
  };
  for (const auto& c : cases) {
    run(c.setup);
    EXPECT_EQ(run("outcome"), std::string("outcome ") + c.outcome + "\n") << c.setup;
  }
}

// Squares of a closed rook tour over a files x 4 ranks block: along the ranks in a snake
// from the b-file on, back down the a-file. Rank 1 or rank 8 comes first.
std::vector<std::string> rook_tour(int files, bool fromTop) {
  // The tour holds files x 4 different squares: 28 for seven files, 24 for six.
  std::vector<std::string> squares;
  const auto square = [&](int file, int row) {
    return std::string{char('a' + file), char(fromTop ? '8' - row : '1' + row)};
  };
  // Even rows run away from the b-file and odd rows run back to it. With four rows the last one
  // ends on the b-file, one step from the a-file.
  for (int row = 0; row < 4; ++row)
    for (int i = 1; i < files; ++i)
      squares.push_back(square(row % 2 == 0 ? i : files - i, row));
  for (int row = 3; row >= 0; --row)
    squares.push_back(square(0, row));
  return squares;
}

// The tours have 28 and 24 squares, so both rooks stand on the same pair of squares again only
// after 168 moves each, their least common multiple. Fifty moves stay well below that, and the
// white rook keeps to ranks 1 to 4 and the black one to ranks 5 to 8, so nothing is captured and
// no pawn exists to reset the count.
TEST_F(GameQueries, FiftyQuietMovesDraw) {
  // Two rooks on tours of different lengths: no position comes back three times.
  const std::vector<std::string> white = rook_tour(7, false), black = rook_tour(6, true);
  run("position fen r6k/8/8/8/8/8/8/R6K w - - 0 1");
  std::string moves;
  // Each tour ends on the corner its rook starts from.
  const auto step = [](const std::vector<std::string>& tour, int i) {
    // Adding the size before taking 1 away keeps the index from going below zero: i = 0 starts
    // from the last square, the corner.
    return " " + tour[(i + tour.size() - 1) % tour.size()] + tour[i % tour.size()];
  };
  for (int i = 0; i < 50; ++i)
    moves += step(white, i) + step(black, i);
  // Each move takes five characters, its space included, so cutting five holds back the hundredth
  // ply. After 99 the game must still be open.
  EXPECT_EQ(run("position moves" + moves.substr(0, moves.size() - 5)).find("illegal"), std::string::npos);
  EXPECT_EQ(run("outcome"), "outcome none\n");
  run("position moves" + moves.substr(moves.size() - 5));
  EXPECT_EQ(run("outcome"), "outcome draw by fifty moves\n");
}

// One ply per command, as in play: the count would never reach three if a command forgot the
// earlier positions. The seven plies listed include the first return, at the fourth.
TEST_F(GameQueries, RepetitionsCountAcrossCommandsAsTheGameSendsThem) {
  const char* const plies[] = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"};
  for (const char* ply : plies) {
    run(std::string("position moves ") + ply);
    EXPECT_EQ(run("outcome"), "outcome none\n") << ply;
  }
  // The search's own rule already calls the first return a draw; the game's does not.
  EXPECT_EQ(run("position moves f6g8"), "draw\n");
  EXPECT_EQ(run("outcome"), "outcome draw by repetition\n");
}

TEST_F(GameQueries, BookMoveWithoutSearching) {
  const std::string opening = run("bookmove");
  // Asserted because the code below cuts the reply by these nine characters; together with the
  // newline they make the 10 taken off its length.
  ASSERT_EQ(opening.compare(0, 9, "bookmove "), 0);
  EXPECT_NE(opening, "bookmove none\n");
  EXPECT_NE(run("position moves " + opening.substr(9, opening.size() - 10)).find("illegal"), 0u);

  run("position fen 7k/8/6K1/8/8/8/8/R7 w - - 0 1");
  EXPECT_EQ(run("bookmove"), "bookmove none\n");
  run("ucinewgame");
  // The initial position gave a book move above, so "none" can now come only from the option.
  run("setoption name OwnBook value false");
  EXPECT_EQ(run("bookmove"), "bookmove none\n");
  // Puts the option back for later tests in the same process.
  run("setoption name OwnBook value true");
}

// Covers the numbering and the spellings that depend on the board. An en passant capture is
// written like any other, dxc6. Knights on c3 and g1 both reach e2, hence Nge2; later rooks on h3
// and a1 both reach a3, hence Rha3, and then share the a-file, hence R1a2. An illegal word gives
// the error alone, without "pgn".
TEST_F(GameQueries, PgnMovetextFromTheInitialPosition) {
  const struct {
    const char* moves;
    const char* reply;
  } cases[] = {
      {"", "pgn \n"},
      {"e2e4 e7e5 g1f3", "pgn 1. e4 e5 2. Nf3\n"},
      {"f2f3 e7e5 g2g4 d8h4", "pgn 1. f3 e5 2. g4 Qh4#\n"},
      {"e2e4 d7d5 e4d5 d8d5 b1c3 d5a5 d2d4 c7c6 g1f3 c8g4 f1e2 e7e6 e1g1 b8d7 c1f4 e8c8",
       "pgn 1. e4 d5 2. exd5 Qxd5 3. Nc3 Qa5 4. d4 c6 5. Nf3 Bg4 6. Be2 e6 7. O-O Nd7 8. Bf4 O-O-O\n"},
      {"e2e4 d7d5 e4d5 c7c5 d5c6 b7c6 f1b5 c6b5", "pgn 1. e4 d5 2. exd5 c5 3. dxc6 bxc6 4. Bb5 cxb5\n"},
      {"e2e4 a7a6 b1c3 a6a5 g1e2", "pgn 1. e4 a6 2. Nc3 a5 3. Nge2\n"},
      {"a2a4 a7a6 h2h4 a6a5 h1h3 b7b6 h3a3 b6b5 a1a2", "pgn 1. a4 a6 2. h4 a5 3. Rh3 b6 4. Rha3 b5 5. R1a2\n"},
      {"e7e5", "e7e5: illegal move\n"},
      {"e2e4 e2e4", "e2e4: illegal move\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(run(std::string("pgn ") + c.moves), c.reply) << c.moves;
}

TEST_F(GameQueries, PgnLeavesTheKeptPositionAlone) {
  run("position startpos moves e2e4");
  run("pgn d2d4 d7d5");
  // Legal only if Black is still to move after e2e4. Had "pgn" left its own moves on the board, it
  // would be White's turn and the reply would be an error.
  EXPECT_EQ(run("position moves e7e5"), "");
}

// A verb must match as a whole word; "outcome" at the start is not enough.
TEST_F(GameQueries, OtherVerbsStayUnknown) {
  EXPECT_EQ(run("outcomes"), "Unknown command: outcomes\n");
}

}  // namespace
