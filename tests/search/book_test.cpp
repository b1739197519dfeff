/*
 * Tests the opening book on Polyglot files that the tests write themselves: position keys, the
 * choice among weighted moves, damaged or foreign files, and entries at very large offsets. Most
 * entries pass through book_bytes into a temporary file, which Book then opens, and the result of
 * get_move is compared with a move the engine reads from text. Application::initialize runs before
 * the first test of each suite, ahead of any position being set up.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/search/book.h"

namespace {

// Published Polyglot keys.
struct KeyCase {
  const char* fen;
  uint64_t key;
} const PublishedKeys[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0x463b96181691fc9cULL},
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 0x823c9b50fd114196ULL},
    {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", 0x0756b94461c50fb0ULL},
    {"rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2", 0x662fafb965db29d4ULL},
    {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", 0x22a48b5a8e47ff78ULL},
    {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPPKPPP/RNBQ1BNR b kq - 0 3", 0x652a607ca3f242c1ULL},
    {"rnbq1bnr/ppp1pkpp/8/3pPp2/8/8/PPPPKPPP/RNBQ1BNR w - - 0 4", 0x00fdd303c946bdd9ULL},
    {"rnbqkbnr/p1pppppp/8/8/PpP4P/8/1P1PPPP1/RNBQKBNR b KQkq c3 0 3", 0x3c8123ea7b067637ULL},
    {"rnbqkbnr/p1pppppp/8/8/P6P/R1p5/1P1PPPP1/1NBQKBNR b Kkq - 0 4", 0x5c3f9b829b279560ULL},
};

class BookTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Application::initialize(); }

  // One book record before encoding. Only the low 16 bits of move and of weight reach the file.
  struct Entry {
    uint64_t key;
    int move, weight;
  };

  // The entries big-endian, sorted by key as the format requires (stable for equal keys).
  static std::string book_bytes(std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::string bytes;
    for (const Entry& e : entries) {
      // The shift falls from 56 to 0, so the highest key byte comes first. With two bytes each for
      // move and weight and four zero bytes at the end, a record takes 16 bytes.
      for (int i = 7; i >= 0; i--) bytes += char(e.key >> (8 * i));
      bytes += char(e.move >> 8);
      bytes += char(e.move);
      bytes += char(e.weight >> 8);
      bytes += char(e.weight);
      bytes += std::string(4, '\0');
    }
    return bytes;
  }

  std::string write_book(const char* name, const std::vector<Entry>& entries) {
    return write_file(name, book_bytes(entries));
  }

  // Mode "wb" empties an existing file, so two tests in one process can both use a name such as
  // empty.bin.
  std::string write_file(const char* name, const std::string& bytes) {
    // Named for the process: tests run side by side each write their own books.
    std::string path = ::testing::TempDir() + "varnok-" + std::to_string(getpid()) + "-" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }

  // Origin and target in the book's 12 bits, plus promotion bits.
  static int book_move(Square from, Square to, int promotion = 0) { return to | (from << 6) | (promotion << 12); }

  static Key key_of(const char* fen) { return Book::book_key(Position(fen, 0)); }

  Book book;
};

TEST_F(BookTest, KeysEqualThePublishedOnes) {
  for (const KeyCase& c : PublishedKeys) EXPECT_EQ(key_of(c.fen), c.key) << c.fen;
}

TEST_F(BookTest, SideToMoveAndEnPassantTerms) {
  // XOR cancels the terms both keys share and leaves the one for White to move. It follows 768
  // piece terms, 4 castling terms and 8 en-passant files: 768 + 4 + 8 = 780.
  EXPECT_EQ(key_of("4k3/8/8/8/8/8/8/4K3 w - - 0 1") ^ key_of("4k3/8/8/8/8/8/8/4K3 b - - 0 1"), Random64[780]);
  // The en-passant file counts only when a pawn stands ready to capture.
  EXPECT_EQ(key_of("4k3/8/8/8/3P4/8/8/4K3 b - d3 0 1"), key_of("4k3/8/8/8/3P4/8/8/4K3 b - - 0 1"));
  // Here the black pawn on e4 could take on d3, so the keys differ by the term of the d-file. The
  // en-passant terms start at 768 + 4 = 772.
  EXPECT_EQ(key_of("4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1") ^ key_of("4k3/8/8/8/3Pp3/8/8/4K3 b - - 0 1"),
            Random64[772 + FileD]);
}

const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The en-passant square can be left out: no black pawn stands beside e4, so the key would be the
// same with it.
const char* const AfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
const char* const Castles = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
const char* const Promotes = "8/P7/8/8/8/8/k6K/8 w - - 0 1";
const char* const ZeroWeights = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";

// Opens a freshly written book before each test. Its entries cover tied and unequal weights, a
// zero weight beside a positive one, castling, promotion, and a position whose weights are all
// zero.
class BookChoiceTest : public BookTest {
protected:
  void SetUp() override {
    path = write_book("choice.bin",
                      {
                          {key_of(Start), book_move(SquareG1, SquareF3), 10},
                          {key_of(Start), book_move(SquareE2, SquareE4), 30},
                          {key_of(Start), book_move(SquareD2, SquareD4), 30},
                          {key_of(AfterE4), book_move(SquareE7, SquareE5), 5},
                          {key_of(AfterE4), book_move(SquareC7, SquareC5), 0},
                          {key_of(Castles), book_move(SquareE1, SquareH1), 1},
                          {key_of(Promotes), book_move(SquareA7, SquareA8, 4), 1},
                          {key_of(ZeroWeights), book_move(SquareE2, SquareE4), 0},
                          {key_of(ZeroWeights), book_move(SquareE2, SquareE3), 0},
                      });
    book.open(path);
  }

  // With best set, the heaviest entry is wanted; otherwise the move is drawn at random in
  // proportion to the weights.
  Move get(const char* fen, bool best) { return book.get_move(Position(fen, 0), best); }

  std::string path;
};

TEST_F(BookChoiceTest, OpensAndReportsItsName) { EXPECT_EQ(book.file_name(), path); }

TEST_F(BookChoiceTest, BestMoveTakesTheFirstOfTheHeaviest) {
  Position pos(Start, 0);
  // e2e4 and d2d4 share the top weight of 30, and the stable sort in book_bytes keeps e2e4 first.
  // Repeating the call shows that the answer does not vary.
  for (int i = 0; i < 5; i++) EXPECT_EQ(get(Start, true), move_from_string(pos, "e2e4"));
}

TEST_F(BookChoiceTest, WeightedChoiceFollowsTheWeights) {
  Position pos(Start, 0);
  std::map<Move, int> counts;
  // The weights 10, 30 and 30 add up to 70, so g1f3 is expected 7000 * 10 / 70 = 1000 times. Its
  // standard deviation is about 29 draws, and about 41 for each of the other two.
  const int draws = 7000;
  for (int i = 0; i < draws; i++) counts[get(Start, false)]++;
  // This comes before the lookups below, because operator[] adds a missing move to the map and
  // would change the size.
  EXPECT_EQ(counts.size(), 3u);
  // Expected 1000, 3000, 3000: the bounds are many standard deviations wide.
  EXPECT_NEAR(counts[move_from_string(pos, "g1f3")], 1000, 300);
  EXPECT_NEAR(counts[move_from_string(pos, "e2e4")], 3000, 400);
  EXPECT_NEAR(counts[move_from_string(pos, "d2d4")], 3000, 400);
}

TEST_F(BookChoiceTest, ZeroWeightEntryIsNeverChosen) {
  Position pos(AfterE4, 0);
  for (int i = 0; i < 50; i++) EXPECT_EQ(get(AfterE4, false), move_from_string(pos, "e7e5"));
  // With weights that add up to zero there is nothing to draw from, and the heaviest entry must
  // not be played either.
  EXPECT_EQ(get(ZeroWeights, false), MoveNone);
  EXPECT_EQ(get(ZeroWeights, true), MoveNone);
}

TEST_F(BookChoiceTest, CastlingEntryPlaysTheEngineCastlingMove) {
  // The book writes castling as the king moving onto its own rook, e1 to h1. It must come back as
  // the engine's castling move, not as an ordinary king move.
  EXPECT_EQ(get(Castles, true), make_castle_move(SquareE1, SquareH1));
}

TEST_F(BookChoiceTest, PromotionEntryAndUnknownPositionGiveNoMove) {
  // The book does hold an entry for this position, so MoveNone shows that the promotion itself is
  // declined. The position below has no entry at all.
  EXPECT_EQ(get(Promotes, true), MoveNone);
  EXPECT_EQ(get("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", true), MoveNone);
  EXPECT_EQ(get("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", false), MoveNone);
}

TEST_F(BookTest, MissingOrDamagedFilesGiveNoMoveAndNoFault) {
  Position start(Start, 0);

  // One Book object is reopened throughout this test, so each open must replace what the file
  // before it left behind.
  book.open(::testing::TempDir() + "no-such-book.bin");
  EXPECT_EQ(book.file_name(), "");
  EXPECT_EQ(book.get_move(start, false), MoveNone);

  book.open(write_file("empty.bin", ""));
  EXPECT_EQ(book.get_move(start, false), MoveNone);

  // Shorter than one entry.
  book.open(write_file("short.bin", std::string(10, '\x7f')));
  EXPECT_EQ(book.get_move(start, true), MoveNone);

  // A whole entry followed by a torn one: the whole entry is still found.
  std::string whole = write_book("whole.bin", {{key_of(Start), book_move(SquareE2, SquareE4), 1}});
  // Appending four bytes to the 16-byte entry makes a file of 20 bytes, which is not a whole
  // number of entries.
  FILE* f = std::fopen(whole.c_str(), "ab");
  std::fputs("torn", f);
  std::fclose(f);
  book.open(whole);
  EXPECT_EQ(book.get_move(start, false), move_from_string(start, "e2e4"));

  // Garbage: whatever it yields must be a legal move or none.
  std::string garbage;
  // 1600 bytes make exactly 100 entries, and the fixed formula gives the same file on each run.
  for (int i = 0; i < 1600; i++) garbage += char((i * 7919 + 13) & 0xFF);
  book.open(write_file("garbage.bin", garbage));
  for (bool best : {false, true}) {
    Move m = book.get_move(start, best);
    if (m != MoveNone) {
      // The round trip through text serves as the test of legality in the start position.
      EXPECT_EQ(move_from_string(start, move_to_string(m)), m);
    }
  }

  // An entry naming an illegal move.
  book.open(write_book("illegal.bin", {{key_of(Start), book_move(SquareE2, SquareE5), 1}}));
  EXPECT_EQ(book.get_move(start, false), MoveNone);
}

TEST_F(BookTest, OnlyWholeOrderedEntriesOfAPlainFileMakeABook) {
  // Keys 1 and 2 need not belong to real positions, since only their order matters to this check.
  const Entry first = {1, book_move(SquareE2, SquareE4), 1}, second = {2, book_move(SquareD2, SquareD4), 1};
  // book_bytes sorts its input, so the disordered file has to be joined from two separately
  // encoded entries. The text file is 32 bytes long, the size of two whole entries, so its size
  // alone does not rule it out; its second key starts with '/', which is below the 'r' of the
  // first, and that breaks the order.
  const struct {
    std::string path;
    BookFileCheck expected;
  } cases[] = {
      {write_book("ordered.bin", {second, first}), BookFileCheck::Book},
      {write_file("empty.bin", ""), BookFileCheck::Book},
      {write_file("disordered.bin", book_bytes({second}) + book_bytes({first})), BookFileCheck::NotABook},
      {write_file("torn.bin", book_bytes({first}) + "torn"), BookFileCheck::NotABook},
      {write_file("text.bin", "root:x:0:0:root:/root:/bin/bash\n"), BookFileCheck::NotABook},
      {::testing::TempDir(), BookFileCheck::NotABook},
      {"/dev/null", BookFileCheck::NotABook},
      {::testing::TempDir() + "no-such-book.bin", BookFileCheck::Unopenable},
  };
  for (const auto& c : cases) EXPECT_EQ(check_book_file(c.path), c.expected) << c.path;
}

// Past 2 GiB a 32-bit long no longer holds the offset, past 32 GiB an int no longer counts
// the entries. A sparse run of zero-key entries leads up to the real one.
TEST_F(BookTest, EntriesBeyondTwoAndThirtyTwoGibibytesAreFound) {
  Position start(Start, 0);
  const std::string entry = book_bytes({{key_of(Start), book_move(SquareE2, SquareE4), 1}});
  const std::string path = ::testing::TempDir() + "large.bin";
  // 3 GiB is offset 3221225472, above the 32-bit signed limit of 2147483647. 40 GiB holds
  // 2684354560 entries of 16 bytes, which is above the same limit.
  for (const int gibibytes : {3, 40}) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Writing after a seek past the end leaves a gap that reads as zeros, and takes little disk
    // space where the file system supports sparse files. The cast must come before the shift, as 3
    // << 30 does not fit an int.
    ASSERT_EQ(fseeko(f, off_t(gibibytes) << 30, SEEK_SET), 0);
    ASSERT_EQ(std::fwrite(entry.data(), 1, entry.size(), f), entry.size());
    // Buffered bytes may reach the disk only here, so a failed write can first show up in this
    // result.
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(check_book_file(path), BookFileCheck::Book) << gibibytes << " GiB";
    book.open(path);
    EXPECT_EQ(book.get_move(start, true), move_from_string(start, "e2e4")) << gibibytes << " GiB";
    // Closes the book before the next round rewrites the file or the test removes it.
    book.close();
  }
  std::remove(path.c_str());
}

}  // namespace
