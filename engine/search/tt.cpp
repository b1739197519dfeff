#include "engine/search/tt.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/platform/platform.h"

TranspositionTable TT;

namespace {

// Smallest table, whatever the "Hash" option says.
constexpr uint32_t MinimumClusters = 1024;

// Largest table: cluster indices are 32-bit, and a 32-bit program keeps three quarters of
// its address space for everything else.
constexpr uint64_t MaximumClusters =
    std::min<uint64_t>(uint64_t(1) << 31, (uint64_t(SIZE_MAX) / 4 + 1) / sizeof(TTCluster));

}  // namespace

TranspositionTable::TranspositionTable() : size(0), entries(nullptr), generation(0) {}

TranspositionTable::~TranspositionTable() { free_table(entries); }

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

  free_table(entries);
  size = newSize;
  entries = static_cast<TTCluster*>(allocate_table(size_t(size) * sizeof(TTCluster)));
  if (!entries) exit_with_failure();
  clear();
}

void TranspositionTable::clear() {
  if (entries) std::memset(static_cast<void*>(entries), 0, size * sizeof(TTCluster));
}

void TranspositionTable::store(Key posKey, Value v, ValueType type, Depth d, Move m, Value statV, Value kingD,
                               int writer) {
  assert(v == ValueNone || (v >= -ValueInfinite && v <= ValueInfinite));
  assert(writer >= 0 && writer < MaxSearchThreads);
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
  writes[writer].value.add_one();
}

const TTEntry* TranspositionTable::retrieve(Key posKey) const {
  const TTEntry* tte = first_entry(posKey);
  if (!tte) return nullptr;

  uint32_t posKey32 = uint32_t(posKey >> 32);
  for (int i = 0; i < ClusterSize; i++, tte++)
    if (tte->key() == posKey32) return tte;
  return nullptr;
}

void TranspositionTable::new_search() {
  generation++;
  for (WriteCount& count : writes) count.value.reset();
}

int TranspositionTable::full() const {
  if (!size) return 0;
  // Summed as a double: all threads' counts together may pass any integer's range.
  double w = 0;
  for (const WriteCount& count : writes) w += double(count.value.value());
  return permill_full(w, size);
}

int TranspositionTable::permill_full(double overwrites, uint32_t clusters) {
  const double n = double(clusters) * ClusterSize;
  return int(1000 * (1 - std::exp(overwrites * std::log(1.0 - 1.0 / n))));
}

void TranspositionTable::insert_pv(const Position& pos, const Move pv[], int writer) {
  StateInfo st;
  Position p(pos, pos.thread());

  for (int i = 0; pv[i] != MoveNone; i++) {
    const TTEntry* tte = retrieve(p.get_key());
    if (!tte || tte->move() != pv[i])
      store(p.get_key(), ValueNone, ValueTypeNone, DepthNone, pv[i], ValueNone, ValueNone, writer);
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
