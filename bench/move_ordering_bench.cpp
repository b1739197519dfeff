// Speed of the search's building blocks: moves handed out per second by the move picker
// (the main-search phases, every legal move of every node of a tree), and transposition
// table stores and lookups per second on a table too large for the caches.

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "engine/core/position.h"
#include "engine/protocol/application.h"
#include "engine/search/history.h"
#include "engine/search/movepick.h"
#include "engine/search/tt.h"

namespace {

struct PickerCase {
  const char* name;
  const char* fen;
  int plies;
  uint64_t expected;
};

const PickerCase PickerCases[] = {
  {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
  {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
  {"rook endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
};

constexpr uint32_t TableMegabytes = 64;
constexpr int TableOperations = 10000000;

const History NoHistory;

// Leaves of the legal move tree, every node enumerated by a picker as the search does.
uint64_t picker_perft(Position& pos, Depth d) {
  MovePicker mp;
  mp.pick(pos, MoveNone, d, NoHistory, nullptr, -ValueInfinite);
  uint64_t leaves = 0;
  StateInfo st;
  for (Move m; (m = mp.get_next_move()) != MoveNone;) {
    if (d <= DepthPerPly) {  // the last ply: count the moves without making them
      leaves++;
      continue;
    }
    pos.do_move(m, st);
    leaves += picker_perft(pos, d - DepthPerPly);
    pos.undo_move(m);
  }
  return leaves;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  Application::initialize();

  int failures = 0;
  for (const PickerCase& c : PickerCases) {
    Position pos(c.fen, 0);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t leaves = picker_perft(pos, Depth(c.plies * DepthPerPly));
    const double seconds = seconds_since(start);
    const bool ok = leaves == c.expected;
    failures += !ok;
    std::printf("picker %-14s %d plies  leaves %10" PRIu64 "  %7.3f s  %11.0f leaves/s  %s\n", c.name, c.plies,
                leaves, seconds, seconds > 0 ? leaves / seconds : 0.0, ok ? "ok" : "WRONG COUNT");
  }

  // Pseudo-random keys (xorshift), half of the lookups for keys just stored, half for others.
  TT.set_size(TableMegabytes);
  TT.new_search();
  uint64_t key = 0x9E3779B97F4A7C15ULL;
  int hits = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < TableOperations; i++) {
    key ^= key << 13;
    key ^= key >> 7;
    key ^= key << 17;
    TT.store(key, Value(i & 255), ValueTypeExact, Depth(i & 15), MoveNone, ValueNone, ValueNone);
    hits += TT.retrieve(key ^ (uint64_t(i & 1) << 40)) != nullptr;
  }
  const double seconds = seconds_since(start);
  std::printf("table  %u MB  %d stores and lookups  %7.3f s  %11.0f pairs/s  hits %d  hashfull %d\n", TableMegabytes,
              TableOperations, seconds, TableOperations / seconds, hits, TT.full());

  return failures ? 1 : 0;
}
