#ifndef VARNOK_ENGINE_SEARCH_TT_H
#define VARNOK_ENGINE_SEARCH_TT_H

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

// One 16-byte slot. The key field holds only the upper 32 bits of the position
// key (the lower bits are implied by the cluster the slot lives in), stored XOR the
// other fields: a slot that threads wrote at once, half of each, reads as another key.
class TTEntry {
public:
  void save(uint32_t k, Value v, ValueType t, Depth d, Move m, int generation, Value statV, Value kingD) {
    data = uint32_t(m & 0x1FFFF) | (uint32_t(t) << 20) | (uint32_t(generation) << 23);
    value16 = int16_t(v);
    depth16 = int16_t(d);
    staticValue = int16_t(statV);
    staticValueMargin = int16_t(kingD);
    keyCheck = k ^ fields_check();
  }

  uint32_t key() const { return keyCheck ^ fields_check(); }
  Move move() const { return Move(data & 0x1FFFF); }
  ValueType type() const { return ValueType((data >> 20) & 7); }
  int generation() const { return int(data >> 23); }
  Value value() const { return Value(value16); }
  Depth depth() const { return Depth(depth16); }
  Value static_value() const { return Value(staticValue); }
  Value static_value_margin() const { return Value(staticValueMargin); }

private:
  uint32_t fields_check() const {
    return data ^ (uint32_t(uint16_t(value16)) | uint32_t(uint16_t(depth16)) << 16) ^
           (uint32_t(uint16_t(staticValue)) | uint32_t(uint16_t(staticValueMargin)) << 16);
  }

  uint32_t keyCheck;
  uint32_t data;
  int16_t value16;
  int16_t depth16;
  int16_t staticValue;
  int16_t staticValueMargin;
};

constexpr int ClusterSize = 4;

// Four slots on one 64-byte cache line, so that a lookup touches one line.
struct alignas(64) TTCluster {
  TTEntry data[ClusterSize];
};

static_assert(sizeof(TTEntry) == 16, "a slot is 16 bytes");
static_assert(sizeof(TTCluster) == 64, "a cluster is one cache line");

class TranspositionTable {
public:
  TranspositionTable();
  ~TranspositionTable();
  TranspositionTable(const TranspositionTable&) = delete;
  TranspositionTable& operator=(const TranspositionTable&) = delete;

  // Size in megabytes; keeps the contents when the cluster count does not change.
  void set_size(uint32_t mbSize);
  // Clusters of a table of that many megabytes: a power of two, never wrapped by a large request.
  static uint32_t clusters_for(uint32_t mbSize);
  void clear();
  void store(Key posKey, Value v, ValueType type, Depth d, Move m, Value statV, Value kingD);
  const TTEntry* retrieve(Key posKey) const;
  void new_search();
  // Estimated occupancy in permill, counted from overwrites of other positions.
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
  // Kept on a cache line of its own, apart from the fields read on every lookup.
  alignas(64) int writes;
  alignas(64) uint32_t size;
  TTCluster* entries;
  uint8_t generation;
};

extern TranspositionTable TT;

#endif
