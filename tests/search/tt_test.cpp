/*
 * Exercises the transposition table slot by slot: sizing, storing, choosing a victim, reporting
 * usage and reading a line of moves back. Keys are built by hand, so a test decides which
 * positions compete for the same cluster. A table needs a size before it keeps anything, and
 * new_search() turns the entries written so far into older ones. Tests that play real moves share
 * a fixture that initializes the application first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/notation.h"
#include "engine/core/position.h"
#include "engine/platform/platform.h"
#include "engine/protocol/application.h"
#include "engine/search/tt.h"

namespace {

// The low bits pick the cluster and the high 32 bits tell apart the positions in it. The cluster
// number must be below the table's cluster count, since the count is a power of two and higher
// bits would not take part in the choice.
Key key_in_cluster(uint32_t cluster, uint32_t tag) { return (Key(tag) << 32) | cluster; }

const Move SomeMove = make_move(SquareE2, SquareE4);
const Move OtherMove = make_move(SquareD2, SquareD4);

// Everything but key and depth is fixed, so tests using this helper differ only in where an entry
// lands and how deep it is.
void store_at_depth(TranspositionTable& tt, Key k, int depth) {
  tt.store(k, Value(10), ValueTypeExact, Depth(depth), SomeMove, ValueNone, ValueNone);
}

// One megabyte holds 16384 clusters, so 5 MB has room for 81920 and is rounded down to 65536, the
// same as 4 MB. A request for 0 MB still gives 1024 clusters, which other tests use as the
// smallest table.
TEST(TranspositionTable, SizeIsTheLargestPowerOfTwoOfClustersThatFits) {
  struct Case {
    uint32_t megabytes, clusters;
  } cases[] = {{0, 1024}, {1, 16384}, {4, 65536}, {5, 65536}, {16, 262144}};
  for (const Case& c : cases) {
    TranspositionTable tt;
    tt.set_size(c.megabytes);
    EXPECT_EQ(tt.cluster_count(), c.clusters) << c.megabytes << " MB";
  }
}

// Megabytes once wrapped to a tiny table past 4095 MB, and a 32-bit program asked for
// more than its address space can place.
TEST(TranspositionTable, LargeSizesNeverShrinkAndLeaveAddressSpace) {
  uint32_t previous = TranspositionTable::clusters_for(16);
  for (const uint32_t megabytes : {1024u, 2048u, 4095u, 4096u, 65536u, 1u << 20, UINT32_MAX}) {
    const uint32_t clusters = TranspositionTable::clusters_for(megabytes);
    // Widened before multiplying: the product can pass 32 bits even though the cluster count fits.
    const uint64_t bytes = uint64_t(clusters) * sizeof(TTCluster);
    EXPECT_GE(clusters, previous) << megabytes << " MB";
    // A power of two has a single bit set, so clearing its lowest one leaves zero.
    EXPECT_EQ(clusters & (clusters - 1), 0u) << megabytes << " MB";
    EXPECT_LE(bytes, uint64_t(megabytes) << 20) << megabytes << " MB";
    EXPECT_LE(bytes, uint64_t(SIZE_MAX) / 2) << megabytes << " MB";
    previous = clusters;
  }
}

// Before set_size() there are no clusters, so store and clear must do nothing and the lookups must
// return null instead of indexing into storage.
TEST(TranspositionTable, UnsizedTableRemembersNothing) {
  TranspositionTable tt;
  Key k = key_in_cluster(7, 99);
  store_at_depth(tt, k, 6);
  EXPECT_EQ(tt.retrieve(k), nullptr);
  EXPECT_EQ(tt.first_entry(k), nullptr);
  EXPECT_EQ(tt.full(), 0);
  tt.clear();
}

TEST(TranspositionTable, ResizingEmptiesOnlyWhenTheSizeChanges) {
  TranspositionTable tt;
  tt.set_size(4);
  Key k = key_in_cluster(7, 99);
  store_at_depth(tt, k, 6);
  tt.set_size(5);  // same cluster count
  EXPECT_NE(tt.retrieve(k), nullptr);
  tt.set_size(16);
  EXPECT_EQ(tt.retrieve(k), nullptr);
}

// A resized table is empty, even where a table of that size was before.
TEST(TranspositionTable, AResizedTableIsEmptyEvenAtAFormerSize) {
  TranspositionTable tt;
  tt.set_size(4);
  Key k = key_in_cluster(7, 99);
  store_at_depth(tt, k, 6);
  tt.set_size(16);
  store_at_depth(tt, k, 6);
  tt.set_size(4);
  EXPECT_EQ(tt.retrieve(k), nullptr);
  EXPECT_EQ(tt.full(), 0);
}

// Blocks of 2 MB and more must start on a 2 MB boundary, smaller ones on a 64-byte boundary. The
// sizes with 40 or 64 bytes added make the last byte fall past a round page count.
TEST(TableMemory, IsZeroedAlignedAndWritableToItsEnd) {
  constexpr std::size_t LargePage = std::size_t(2) << 20;
  const struct {
    std::size_t bytes, alignment;
  } cases[] = {{64, 64}, {4096 * 3 + 40, 64}, {LargePage, LargePage}, {3 * LargePage + 64, LargePage}};
  for (const auto& c : cases) {
    // Twice each, so that the second may land where the first was given back.
    for (int round = 0; round < 2; ++round) {
      unsigned char* table = static_cast<unsigned char*>(allocate_table(c.bytes));
      ASSERT_NE(table, nullptr) << c.bytes;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table) % c.alignment, 0u) << c.bytes;
      EXPECT_EQ(table[0] | table[c.bytes / 2] | table[c.bytes - 1], 0) << c.bytes;
      // Dirties the whole block, so that if the next round gets the same memory back, the zero
      // check above fails unless it was cleared again. It also touches the final byte, proving the
      // full size is writable.
      std::memset(table, 0xA5, c.bytes);
      free_table(table, c.bytes);
    }
  }
}

TEST(TranspositionTable, StoreAndRetrieveAllFields) {
  TranspositionTable tt;
  tt.set_size(1);
  Key k = key_in_cluster(123, 0xABCDEF);
  Move promotion = make_promotion_move(SquareB7, SquareA8, Queen);
  // Negative value and depth show that the packed fields keep their sign, and the promotion needs
  // more of the move's bits than a plain move does.
  tt.store(k, Value(-345), ValueTypeLower, Depth(-1), promotion, Value(77), Value(12));
  const TTEntry* e = tt.retrieve(k);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->move(), promotion);
  EXPECT_EQ(e->value(), -345);
  EXPECT_EQ(e->type(), ValueTypeLower);
  EXPECT_EQ(e->depth(), -1);
  EXPECT_EQ(e->static_value(), 77);
  EXPECT_EQ(e->static_value_margin(), 12);
  // The tag differs by one in its lowest bit, so a near match in the right cluster must still be
  // refused; the next line keeps the tag and changes the cluster.
  EXPECT_EQ(tt.retrieve(key_in_cluster(123, 0xABCDEE)), nullptr);
  EXPECT_EQ(tt.retrieve(key_in_cluster(124, 0xABCDEF)), nullptr);
}

TEST(TranspositionTable, SamePositionIsOverwrittenAndMoveNoneKeepsTheMove) {
  TranspositionTable tt;
  tt.set_size(1);
  Key k = key_in_cluster(5, 1);
  tt.store(k, Value(100), ValueTypeExact, Depth(20), SomeMove, ValueNone, ValueNone);
  // The new result wins although it is shallower (2 against 20). Only the move survives, because
  // MoveNone carries nothing better to put in its place.
  tt.store(k, Value(-7), ValueTypeUpper, Depth(2), MoveNone, ValueNone, ValueNone);
  const TTEntry* e = tt.retrieve(k);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->value(), -7);
  EXPECT_EQ(e->depth(), 2);
  EXPECT_EQ(e->type(), ValueTypeUpper);
  EXPECT_EQ(e->move(), SomeMove);
  tt.store(k, Value(-7), ValueTypeUpper, Depth(2), OtherMove, ValueNone, ValueNone);
  EXPECT_EQ(tt.retrieve(k)->move(), OtherMove);
}

// Four other positions fill the cluster; a fifth must choose its victim.
struct ReplacementCase {
  const char* name;
  int depths[4];
  int olderSlot;  // -1: all four from the current search
  int replaced;
};

TEST(TranspositionTable, ReplacementPrefersOlderThenShallowerSlots) {
  const ReplacementCase cases[] = {
      {"first of the two shallowest", {6, 4, 4, 8}, -1, 1},
      {"older slot 3 regardless of depth", {6, 4, 4, 8}, 3, 3},
      {"equal depths keep slot 0", {5, 5, 5, 5}, -1, 0},
      {"shallowest last", {6, 6, 6, 2}, -1, 3},
      {"older slot 0 stays the candidate", {2, 6, 4, 8}, 0, 0},
  };
  for (const ReplacementCase& c : cases) {
    TranspositionTable tt;
    tt.set_size(0);
    Key keys[4];
    for (int i = 0; i < 4; i++) {
      keys[i] = key_in_cluster(42, 100 + i);
      store_at_depth(tt, keys[i], c.depths[i]);
    }
    // The first pass fills the slots in order under the old generation. Storing the same keys
    // again updates them in place, so every slot but olderSlot becomes current and the order stays
    // as it was.
    tt.new_search();
    for (int i = 0; i < 4; i++)
      if (i != c.olderSlot) store_at_depth(tt, keys[i], c.depths[i]);

    Key newcomer = key_in_cluster(42, 200);
    tt.store(newcomer, Value(1), ValueTypeExact, Depth(0), MoveNone, ValueNone, ValueNone);
    ASSERT_NE(tt.retrieve(newcomer), nullptr) << c.name;
    // The victim belonged to another position, so its move must not be carried over as it is when
    // the same position is stored again.
    EXPECT_EQ(tt.retrieve(newcomer)->move(), MoveNone) << c.name;
    for (int i = 0; i < 4; i++) EXPECT_EQ(tt.retrieve(keys[i]) == nullptr, i == c.replaced) << c.name << " slot " << i;
  }
}

// The share in use is sampled from the first thousand slots (250 clusters), counting only
// what the current search wrote.
TEST(TranspositionTable, FullIsTheShareOfTheSampleInUseByThisSearch) {
  TranspositionTable tt;
  tt.set_size(0);  // 1024 clusters, 4096 slots
  tt.new_search();
  EXPECT_EQ(tt.full(), 0);
  // Beyond the sample: not seen.
  for (uint32_t cluster = 250; cluster < 1024; cluster++) store_at_depth(tt, key_in_cluster(cluster, 1), 4);
  EXPECT_EQ(tt.full(), 0);
  // One slot in each sampled cluster is a quarter; rewriting the same positions adds nothing.
  for (int round = 0; round < 2; round++)
    for (uint32_t cluster = 0; cluster < 250; cluster++) store_at_depth(tt, key_in_cluster(cluster, 1), 4);
  // The figure is in thousandths: 250 of the 1000 sampled slots are in use, and a single slot
  // reads as 1.
  EXPECT_EQ(tt.full(), 250);
  for (uint32_t cluster = 0; cluster < 250; cluster++)
    for (uint32_t tag = 2; tag <= 4; tag++) store_at_depth(tt, key_in_cluster(cluster, tag), 4);
  EXPECT_EQ(tt.full(), 1000);
  // The last search's entries are free to be replaced: the next search starts from none in use.
  tt.new_search();
  EXPECT_EQ(tt.full(), 0);
  store_at_depth(tt, key_in_cluster(3, 2), 4);
  EXPECT_EQ(tt.full(), 1);
}

// The generation is kept in 8 bits: 255 searches reach 255 and one more returns to 0. Entries
// carry the generation they were stored under.
TEST(TranspositionTable, GenerationWrapsAndClearEmpties) {
  TranspositionTable tt;
  tt.set_size(0);
  for (int i = 0; i < 255; i++) tt.new_search();
  EXPECT_EQ(tt.current_generation(), 255);
  Key k = key_in_cluster(1, 1);
  store_at_depth(tt, k, 4);
  EXPECT_EQ(tt.retrieve(k)->generation(), 255);
  tt.new_search();
  EXPECT_EQ(tt.current_generation(), 0);
  tt.clear();
  EXPECT_EQ(tt.retrieve(k), nullptr);
}

class TranspositionTablePvTest : public ::testing::Test {
protected:
  // Runs once before the fixture's first test, as positions and move parsing depend on the
  // initialized state.
  static void SetUpTestSuite() { Application::initialize(); }

  Move parse(const Position& pos, const char* text) { return move_from_string(pos, text); }
};

TEST_F(TranspositionTablePvTest, ExtractFromEmptyTableGivesTheBestMoveOnly) {
  TranspositionTable tt;
  tt.set_size(1);
  Position pos(StartPosition, 0);
  Move pv[8];
  tt.extract_pv(pos, parse(pos, "e2e4"), pv, 8);
  EXPECT_EQ(pv[0], parse(pos, "e2e4"));
  EXPECT_EQ(pv[1], MoveNone);
}

TEST_F(TranspositionTablePvTest, InsertedLineComesBackAsFarAsEntriesAllow) {
  TranspositionTable tt;
  tt.set_size(1);
  Position pos(StartPosition, 0);
  const char* texts[] = {"e2e4", "e7e5", "g1f3", "b8c6"};
  Move line[5];
  Position walk(pos, 0);
  StateInfo states[4];
  for (int i = 0; i < 4; i++) {
    // Each move is parsed in the position it is played from, so walk has to advance before the
    // next text is read. Every do_move gets its own StateInfo, which must live as long as the
    // position uses it.
    line[i] = parse(walk, texts[i]);
    walk.do_move(line[i], states[i]);
  }
  // insert_pv has no length argument; MoveNone marks the end of the line.
  line[4] = MoveNone;
  tt.insert_pv(pos, line);
  // insert_pv must leave the caller's position as it found it.
  EXPECT_EQ(pos.get_key(), Position(StartPosition, 0).get_key());

  // insert_pv leaves entries without a bound: only the reply to the best move is accepted.
  Move pv[8];
  tt.extract_pv(pos, line[0], pv, 8);
  EXPECT_EQ(pv[0], line[0]);
  EXPECT_EQ(pv[1], line[1]);
  EXPECT_EQ(pv[2], MoveNone);

  // With exact entries the whole line comes back, up to the length limit.
  Position after(pos, 0);
  StateInfo st[3];
  for (int i = 0; i < 3; i++) {
    after.do_move(line[i], st[i]);
    // The entry for the position after move i holds the reply, line[i + 1], so three entries are
    // enough to rebuild four moves from the first.
    tt.store(after.get_key(), Value(0), ValueTypeExact, Depth(2), line[i + 1], ValueNone, ValueNone);
  }
  tt.extract_pv(pos, line[0], pv, 8);
  for (int i = 0; i < 4; i++) EXPECT_EQ(pv[i], line[i]) << i;
  EXPECT_EQ(pv[4], MoveNone);

  tt.extract_pv(pos, line[0], pv, 2);
  EXPECT_EQ(pv[1], line[1]);
  // pv[2] still held line[2] from the previous call, so MoveNone here shows that the end mark is
  // written right after the two allowed moves.
  EXPECT_EQ(pv[2], MoveNone);
}

TEST_F(TranspositionTablePvTest, IllegalTableMoveEndsTheLine) {
  TranspositionTable tt;
  tt.set_size(1);
  Position pos(StartPosition, 0);
  Position after(pos, 0);
  StateInfo st;
  Move e4 = parse(pos, "e2e4");
  after.do_move(e4, st);
  // Black is to move and e2 is already empty, so the stored move cannot be played. Such an entry
  // can come from a key collision, and extraction has to check legality before following it.
  tt.store(after.get_key(), Value(0), ValueTypeExact, Depth(2), make_move(SquareE2, SquareE4), ValueNone,
           ValueNone);
  Move pv[4];
  tt.extract_pv(pos, e4, pv, 4);
  EXPECT_EQ(pv[1], MoveNone);
}

// Threads store into the same slot at once: a slot holding half of each write must not
// pass as the position's entry.
TEST(TranspositionTable, HalfOfTwoWritesFailsTheKeyCheck) {
  const uint32_t key = 0x12345678;
  TTEntry first, second, torn;
  first.save(key, Value(10), ValueTypeExact, Depth(4), SomeMove, 1, Value(3), Value(0));
  second.save(key, Value(-250), ValueTypeLower, Depth(9), OtherMove, 1, Value(-40), Value(16));
  ASSERT_EQ(first.key(), key);
  ASSERT_EQ(second.key(), key);
  // The first half comes from one write and the second from the other. Both entries give back the
  // same key when whole, so key() can only notice the mix by combining data from both halves.
  std::memcpy(static_cast<void*>(&torn), &first, sizeof(TTEntry) / 2);
  std::memcpy(reinterpret_cast<char*>(&torn) + sizeof(TTEntry) / 2,
              reinterpret_cast<const char*>(&second) + sizeof(TTEntry) / 2, sizeof(TTEntry) / 2);
  EXPECT_NE(torn.key(), key);
}

}  // namespace
