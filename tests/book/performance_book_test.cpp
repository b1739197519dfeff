/*
 * Checks the shipped opening book as raw data and through the engine. The suite reads the 16-byte
 * records once with its own code and groups them by position key, and the tests hold that view
 * against what Book and the UCI commands answer. Moves are compared as coordinate text or as
 * origin and target bits. The engine's position and options carry over from one command to the
 * next, so each test starts a new game and an option that was changed has to be put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/protocol/uci_command.h"
#include "engine/search/book.h"

namespace {

const char* const BookPath = "res/book/performance.bin";

// The first 12 bytes of a record; its last 4 are read but not kept.
struct RawEntry {
  uint64_t key;
  uint16_t move;
  uint16_t weight;
};

// The first byte is the highest: 0x12, 0x34 gives 0x1234. Up to 8 bytes fit.
uint64_t big_endian(const unsigned char* bytes, int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; i++) value = value << 8 | bytes[i];
  return value;
}

// The whole file, read independently of the engine's reader.
std::vector<RawEntry> read_book() {
  std::ifstream in(BookPath, std::ios::binary);
  std::vector<RawEntry> entries;
  unsigned char bytes[16];
  // A short record at the end makes the read fail and is dropped without notice; the sorting test
  // checks the file size for that. A missing file gives an empty list.
  while (in.read(reinterpret_cast<char*>(bytes), 16))
    entries.push_back({big_endian(bytes, 8), uint16_t(big_endian(bytes + 8, 2)), uint16_t(big_endian(bytes + 10, 2))});
  return entries;
}

// Squares count along the ranks from a1 = 0: 12 has 12 % 8 = 4 and 12 / 8 = 1, so it is e2.
std::string square_text(int s) { return {char('a' + s % 8), char('1' + s / 8)}; }

// The book's moves as origin and target text, castling as the king taking its rook.
std::string raw_text(uint16_t move) { return square_text(move >> 6 & 63) + square_text(move & 63); }

// A position reached from the start by coordinate moves, with the records its moves need.
struct PlayedLine {
  // The records are allocated before the first move and stay in place while do_move works with
  // them, one for each ply. A line may therefore have at most 64 plies.
  explicit PlayedLine(const std::string& line) : states(64) {
    std::istringstream in(line);
    int ply = 0;
    for (std::string word; in >> word;) pos.do_move(move_from_string(pos, word), states[ply++]);
  }

  Position pos{StartPosition, 0};
  std::vector<StateInfo> states;
};

class PerformanceBook : public ::testing::Test {
protected:
  // Start-up comes first, before a test builds a Position or asks for a book key.
  static void SetUpTestSuite() {
    Application::initialize();
    entries = read_book();
    for (const RawEntry& entry : entries) moves[entry.key].push_back(entry);
  }

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests may count on entries
    // being there.
    ASSERT_FALSE(entries.empty()) << BookPath << " is missing or empty";
    run("ucinewgame");
  }

  // Each line gets a UCI_Command of its own, so whatever the next line needs has to be kept
  // outside that object.
  static std::string run(const std::string& line) { return UCI_Command().Execute(line); }

  // The engine's reply to a plain "go" after the given moves from the start position.
  static std::string plain_go(const std::string& line) {
    // Puts the start position back. For an empty line no "position" command follows, so "go" then
    // answers for the start itself.
    run("ucinewgame");
    if (!line.empty()) run("position moves " + line);
    return run("go");
  }

  static std::string best_move(const std::string& reply) {
    // Without a "bestmove" find returns npos, which substr would refuse with an exception; cut
    // down to the reply's size it gives an empty move, and the comparison fails instead.
    std::istringstream in(reply.substr(std::min(reply.find("bestmove "), reply.size())));
    std::string word, move;
    in >> word >> move;
    return move;
  }

  // The coordinate text the engine prints for each book move of the position.
  static std::set<std::string> book_moves(const std::string& line) {
    const PlayedLine played(line);
    std::set<std::string> texts;
    for (const RawEntry& entry : moves[Book::book_key(played.pos)])
      texts.insert(move_to_string(move_from_string(played.pos, raw_text(entry.move))));
    return texts;
  }

  static std::vector<RawEntry> entries;
  // Looked up with [], which adds an empty list for a key the book does not hold, so a position
  // outside the book needs no separate test.
  static std::map<uint64_t, std::vector<RawEntry>> moves;
};

std::vector<RawEntry> PerformanceBook::entries;
std::map<uint64_t, std::vector<RawEntry>> PerformanceBook::moves;

TEST_F(PerformanceBook, HoldsTheStartPositionUnderItsPublishedKey) {
  const Position start(StartPosition, 0);
  // Asserted first, because the lookups by position in this suite would miss if book_key gave
  // other keys than the file uses.
  ASSERT_EQ(Book::book_key(start), 0x463b96181691fc9cULL);
  EXPECT_GE(moves[0x463b96181691fc9cULL].size(), 4u);

  Book book;
  book.open(BookPath);
  EXPECT_NE(book.get_move(start, false), MoveNone);
}

TEST_F(PerformanceBook, PlainGoAnswersFromTheBookInCommonOpenings) {
  const char* const lines[] = {
      "",          "e2e4",      "d2d4",           "c2c4",           "g1f3",
      "e2e4 c7c5", "e2e4 e7e5", "e2e4 e7e6",      "d2d4 d7d5",      "d2d4 g8f6",
      "c2c4 e7e5", "g1f3 d7d5", "e2e4 e7e5 g1f3", "d2d4 g8f6 c2c4", "e2e4 c7c5 g1f3 d7d6",
  };
  for (const char* line : lines) {
    const std::string reply = plain_go(line);
    // A book move is played at once: no search, so no "info" lines.
    EXPECT_EQ(reply.find("info"), std::string::npos) << "after \"" << line << "\": " << reply;
    EXPECT_EQ(book_moves(line).count(best_move(reply)), 1u) << "after \"" << line << "\": " << reply;
  }
}

TEST_F(PerformanceBook, BestBookMoveAlwaysPlaysTheHeaviestMove) {
  const std::vector<RawEntry>& start = moves[0x463b96181691fc9cULL];
  // max_element returns the first of equal weights, so on a tie the engine has to pick the earlier
  // record as well.
  const RawEntry heaviest = *std::max_element(
      start.begin(), start.end(), [](const RawEntry& a, const RawEntry& b) { return a.weight < b.weight; });

  run("setoption name Best Book Move value true");
  // Repeated, since a single pick by weight could land on the heaviest move by luck.
  for (int i = 0; i < 20; i++) EXPECT_EQ(best_move(plain_go("")), raw_text(heaviest.move));
  // The option would otherwise stay on for later tests, and the one on varied first moves would
  // see a single move.
  run("setoption name Best Book Move value false");
}

TEST_F(PerformanceBook, FirstMovesVaryMostlyAmongTheMainOpenings) {
  const std::set<std::string> main = {"e2e4", "d2d4", "c2c4", "g1f3"};
  std::map<std::string, int> played;
  const int games = 400;
  for (int i = 0; i < games; i++) played[best_move(plain_go(""))]++;

  int mainCount = 0;
  for (const auto& [move, count] : played)
    if (main.count(move)) mainCount += count;
  // The size is read before the lookups of e2e4 and d2d4 below, since [] adds a zero entry for a
  // move that was never played and would raise the count.
  EXPECT_GE(played.size(), 3u);
  // At least 360 of the 400 games.
  EXPECT_GE(mainCount, games * 9 / 10);
  EXPECT_GT(played["e2e4"], 0);
  EXPECT_GT(played["d2d4"], 0);
}

TEST_F(PerformanceBook, EntriesAreSortedByKeyHeaviestFirst) {
  std::ifstream in(BookPath, std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so tellg is the file size. A remainder would mean a cut-off
  // record.
  EXPECT_EQ(in.tellg() % 16, 0);
  for (size_t i = 1; i < entries.size(); i++) {
    const RawEntry& a = entries[i - 1];
    const RawEntry& b = entries[i];
    ASSERT_TRUE(a.key < b.key || (a.key == b.key && a.weight >= b.weight)) << "entry " << i;
  }
}

TEST_F(PerformanceBook, CastlingIsStoredAsTheKingTakingItsRook) {
  // After these eight plies f1 and g1 are empty, so White can castle short.
  const PlayedLine ruyLopez("e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6");
  std::set<std::string> stored;
  for (const RawEntry& entry : moves[Book::book_key(ruyLopez.pos)]) stored.insert(raw_text(entry.move));
  EXPECT_EQ(stored.count("e1h1"), 1u);
  EXPECT_EQ(stored.count("e1g1"), 0u);
}

// Every entry reachable from the start position by book moves is a legal move of its
// position, as the engine's reader matches it, and no promotion; the reader's own choice
// in each of these positions is legal.
TEST_F(PerformanceBook, EveryReachableEntryIsLegal) {
  Book book;
  book.open(BookPath);
  std::set<uint64_t> visited;
  size_t checked = 0;
  std::vector<StateInfo> states(MaxGameLength);
  // A std::function, so that the lambda can call itself. It walks depth first on a single
  // Position, making and undoing each move. A failed ASSERT returns from the current call alone
  // and comes before its do_move, so the caller's undo_move still fits the position.
  std::function<void(Position&, int)> walk = [&](Position& pos, int ply) {
    const uint64_t key = Book::book_key(pos);
    // Positions reached by several move orders are walked once, which also ends the walk when
    // moves lead back to an earlier position.
    if (!visited.insert(key).second) return;
    if (!moves[key].empty()) {
      EXPECT_TRUE(move_is_legal(pos, book.get_move(pos, true))) << pos.to_fen();
    }
    // Deeper calls may add empty lists to moves while this loop runs. Inserting into a std::map
    // does not move its other elements, so the list stays valid.
    for (const RawEntry& entry : moves[key]) {
      checked++;
      ASSERT_EQ(entry.move >> 12, 0) << raw_text(entry.move) << " in " << pos.to_fen();
      MoveStack legal[MaxMovesPerPosition];
      const MoveStack* last = generate_moves(pos, legal);
      // The low 12 bits hold origin and target. What the engine keeps above them is masked off,
      // and the entry has nothing there, as asserted above.
      const MoveStack* match = std::find_if(static_cast<const MoveStack*>(legal), last,
                                            [&](const MoveStack& m) { return (m.move & 0xFFF) == entry.move; });
      ASSERT_NE(match, last) << raw_text(entry.move) << " is not legal in " << pos.to_fen();
      // One record per depth: sibling moves reuse it, since the earlier one has been undone by
      // then.
      pos.do_move(match->move, states[ply]);
      walk(pos, ply + 1);
      pos.undo_move(match->move);
    }
  };
  Position start(StartPosition, 0);
  walk(start, 0);
  // Guards against an empty pass: a walk that stopped early would find no illegal move either.
  // Each key is visited once, so no entry counts twice.
  EXPECT_GT(checked, entries.size() / 2);
}

}  // namespace
