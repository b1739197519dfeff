#ifndef VARNOK_ENGINE_SEARCH_TT_H
#define VARNOK_ENGINE_SEARCH_TT_H

#include <atomic>
#include <cstdint>

#include "engine/core/types.h"

class Position;

// Kind of bound stored with a value; exact is both bounds at once.
enum ValueType : int {
  ValueTypeNone = 0,  // the entry carries only a principal-variation move
  ValueTypeUpper = 1,
  ValueTypeLower = 2,
  ValueTypeExact = ValueTypeUpper | ValueTypeLower
};

// Depth of entries that carry no search result.
constexpr Depth DepthNone = Depth(-254);

// One 16-byte slot of four 32-bit words, which threads read and write at once without
// locks: relaxed atomics, plain moves on every target (32-bit ones included). The key word
// holds only the upper 32 bits of the position key (the lower bits are implied by the
// cluster the slot lives in), stored XOR the other words: a slot that threads wrote at
// once, part of each, reads as another key.
class TTEntry {
public:
  void save(uint32_t k, Value v, ValueType t, Depth d, Move m, int generation, Value statV, Value kingD) {
    const uint32_t newData = uint32_t(m & 0x1FFFF) | (uint32_t(t) << 20) | (uint32_t(generation) << 23);
    const uint32_t newSearched = pair(v, d);
    const uint32_t newStatic = pair(statV, kingD);
    write(data, newData);
    write(searched, newSearched);
    write(statics, newStatic);
    write(keyCheck, k ^ newData ^ newSearched ^ newStatic);
  }

  uint32_t key() const { return read(keyCheck) ^ read(data) ^ read(searched) ^ read(statics); }
  Move move() const { return Move(read(data) & 0x1FFFF); }
  ValueType type() const { return ValueType((read(data) >> 20) & 7); }
  int generation() const { return int(read(data) >> 23); }
  Value value() const { return Value(low(read(searched))); }
  Depth depth() const { return Depth(high(read(searched))); }
  Value static_value() const { return Value(low(read(statics))); }
  Value static_value_margin() const { return Value(high(read(statics))); }

private:
  // Two values of 16 bits each in one word.
  static uint32_t pair(int lowHalf, int highHalf) {
    return uint32_t(uint16_t(int16_t(lowHalf))) | uint32_t(uint16_t(int16_t(highHalf))) << 16;
  }
  static int low(uint32_t word) { return int16_t(uint16_t(word)); }
  static int high(uint32_t word) { return int16_t(uint16_t(word >> 16)); }
  static uint32_t read(const std::atomic<uint32_t>& word) { return word.load(std::memory_order_relaxed); }
  static void write(std::atomic<uint32_t>& word, uint32_t value) { word.store(value, std::memory_order_relaxed); }

  std::atomic<uint32_t> keyCheck;
  std::atomic<uint32_t> data;
  std::atomic<uint32_t> searched;  // value, depth
  std::atomic<uint32_t> statics;   // static value, its margin
};

constexpr int ClusterSize = 4;

// Four slots on one 64-byte cache line, so that a lookup touches one line.
struct alignas(64) TTCluster {
  TTEntry data[ClusterSize];
};

static_assert(sizeof(TTEntry) == 16, "a slot is 16 bytes");
static_assert(std::atomic<uint32_t>::is_always_lock_free, "slot words are read and written without locks");
static_assert(sizeof(TTCluster) == 64, "a cluster is one cache line");

class TranspositionTable {
public:
  TranspositionTable();
  ~TranspositionTable();
  TranspositionTable(const TranspositionTable&) = delete;
  TranspositionTable& operator=(const TranspositionTable&) = delete;

  // Size in megabytes; keeps the contents when the cluster count does not change, else starts
  // empty with every page of the new memory touched, so that the search after a resize does
  // not pay for the first touches within its time. It and clear run between searches only,
  // with the helpers asleep: their plain writes need no atomics.
  void set_size(uint32_t mbSize);
  // Clusters of a table of that many megabytes: a power of two, never wrapped by a large request.
  static uint32_t clusters_for(uint32_t mbSize);
  void clear();
  void store(Key posKey, Value v, ValueType type, Depth d, Move m, Value statV, Value kingD);
  const TTEntry* retrieve(Key posKey) const;
  void new_search();
  // Share of the table in use in permill: the slots written by the current search among
  // the first thousand, which stand for the whole as keys spread evenly.
  int full() const;
  // Makes sure every position along the zero-terminated line holds its move.
  void insert_pv(const Position& pos, const Move pv[]);
  // Rebuilds a line of at most pvSize moves from the table, zero-terminated.
  void extract_pv(const Position& pos, Move bestMove, Move pv[], int pvSize);
  // Address of the key's cluster, for prefetching after a move; null before the first sizing.
  TTEntry* first_entry(Key posKey) const {
    return entries ? entries[uint32_t(posKey) & (size - 1)].data : nullptr;
  }

  uint32_t cluster_count() const { return size; }
  int current_generation() const { return generation; }

private:
  uint32_t size;
  TTCluster* entries;
  uint8_t generation;
};

extern TranspositionTable TT;

#endif
