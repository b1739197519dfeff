#include "engine/search/tt.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/platform/platform.h"

TranspositionTable TT;

namespace {

// Smallest table, whatever the "Hash" option says.
constexpr uint32_t MinimumClusters = 1024;
// Slots sampled for the share in use: the first clusters' holding a thousand, which even the
// smallest table has.
constexpr int FullSampleClusters = 1000 / ClusterSize;
static_assert(FullSampleClusters <= MinimumClusters, "every table holds the sample");

// Largest table: cluster indices are 32-bit, and a 32-bit program keeps three quarters of
// its address space for everything else.
constexpr uint64_t MaximumClusters =
    std::min<uint64_t>(uint64_t(1) << 31, (uint64_t(SIZE_MAX) / 4 + 1) / sizeof(TTCluster));

}  // namespace

TranspositionTable::TranspositionTable() : size(0), entries(nullptr), generation(0) {}

TranspositionTable::~TranspositionTable() { free_table(entries, size_t(size) * sizeof(TTCluster)); }

uint32_t TranspositionTable::clusters_for(uint32_t mbSize) {
  const uint64_t bytes = uint64_t(mbSize) << 20;
  uint32_t clusters = MinimumClusters;
  // The largest power of two whose clusters fit into the budget.
  while (clusters < MaximumClusters && uint64_t(clusters) * 2 * sizeof(TTCluster) <= bytes) clusters *= 2;
  return clusters;
}

void TranspositionTable::set_size(uint32_t mbSize) {
  const uint32_t newSize = clusters_for(mbSize);
  if (newSize == size) return;

  free_table(entries, size_t(size) * sizeof(TTCluster));
  size = newSize;
  entries = static_cast<TTCluster*>(allocate_table(size_t(size) * sizeof(TTCluster)));
  if (!entries) exit_with_failure();
  // Fresh from allocate_table, so already empty, but the system maps its pages only as they
  // are first written: a gigabyte costs about a second then, far too long inside a search.
  clear();
}

void TranspositionTable::clear() {
  if (entries) std::memset(static_cast<void*>(entries), 0, size * sizeof(TTCluster));
}

void TranspositionTable::store(Key posKey, Value v, ValueType type, Depth d, Move m, Value statV, Value kingD) {
  assert(v == ValueNone || (v >= -ValueInfinite && v <= ValueInfinite));
  TTEntry* tte = first_entry(posKey);
  if (!tte) return;  // not sized yet: nothing to remember into

  uint32_t posKey32 = uint32_t(posKey >> 32);
  TTEntry* replace = tte;

  for (int i = 0; i < ClusterSize; i++, tte++) {
    // Read once: each read of a slot's words is a load of its own.
    const uint32_t slotKey = tte->key();
    if (!slotKey || slotKey == posKey32) {
      if (m == MoveNone) m = tte->move();
      tte->save(posKey32, v, type, d, m, generation, statV, kingD);
      return;
    }
    if (i == 0) continue;

    // Prefer slots of older searches, then shallower ones.
    int c1 = replace->generation() == generation ? 2 : 0;
    int c2 = tte->generation() == generation ? -2 : 0;
    int c3 = tte->depth() < replace->depth() ? 1 : 0;
    if (c1 + c2 + c3 > 0) replace = tte;
  }
  replace->save(posKey32, v, type, d, m, generation, statV, kingD);
}

const TTEntry* TranspositionTable::retrieve(Key posKey) const {
  const TTEntry* tte = first_entry(posKey);
  if (!tte) return nullptr;

  uint32_t posKey32 = uint32_t(posKey >> 32);
  for (int i = 0; i < ClusterSize; i++, tte++)
    if (tte->key() == posKey32) return tte;
  return nullptr;
}

void TranspositionTable::new_search() { generation++; }

int TranspositionTable::full() const {
  if (!entries) return 0;
  int used = 0;
  for (int c = 0; c < FullSampleClusters; c++)
    for (const TTEntry& slot : entries[c].data) used += slot.key() && slot.generation() == generation;
  return used * 1000 / (FullSampleClusters * ClusterSize);
}

void TranspositionTable::insert_pv(const Position& pos, const Move pv[]) {
  StateInfo st;
  Position p(pos, pos.thread());

  for (int i = 0; pv[i] != MoveNone; i++) {
    const TTEntry* tte = retrieve(p.get_key());
    if (!tte || tte->move() != pv[i])
      store(p.get_key(), ValueNone, ValueTypeNone, DepthNone, pv[i], ValueNone, ValueNone);
    p.do_move(pv[i], st);
  }
}

void TranspositionTable::extract_pv(const Position& pos, Move bestMove, Move pv[], int pvSize) {
  StateInfo st;
  Position p(pos, pos.thread());
  int ply = 0;

  pv[ply] = bestMove;
  p.do_move(pv[ply++], st);

  // The reply to the best move may come from any entry; deeper moves need exact ones.
  const TTEntry* tte;
  while ((tte = retrieve(p.get_key())) != nullptr && tte->move() != MoveNone &&
         (ply == 1 || tte->type() == ValueTypeExact) && move_is_legal(p, tte->move()) &&
         (ply == 1 || !p.is_draw()) && ply < pvSize) {
    pv[ply] = tte->move();
    p.do_move(pv[ply++], st);
  }
  pv[ply] = MoveNone;
}
