// Move generation speed: leaf counts of legal-move trees (make and unmake on every
// inner node, the last ply counted from the legal-move list) with nodes per second.

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/protocol/application.h"

namespace {

// depth is in plies and expected is the exact leaf count at that depth, so the two change
// together.
struct BenchCase {
  const char* name;
  const char* fen;
  int depth;
  uint64_t expected;
};

const BenchCase Cases[] = {
  {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6, 119060324},
  {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 5, 193690690},
  {"rook endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 6, 11030083},
  {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5, 15833292},
  {"discovered checks", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 5, 89941194},
  {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 5, 164075551},
};

}  // namespace

int main() {
  Application::initialize();

  int failures = 0;
  for (const BenchCase& c : Cases) {
    Position pos(c.fen, 0);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t nodes = perft_count(pos, c.depth);
    // The clock covers only the count; the position is set up before it starts.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool ok = nodes == c.expected;
    // A wrong count is added up rather than returned at once, so the remaining cases still run and
    // print.
    failures += !ok;
    // 119060324 nodes in 2 s print as 59530162 nodes/s; a measured time of zero prints 0 instead
    // of dividing by it.
    std::printf("%-18s depth %d  nodes %12" PRIu64 "  %8.3f s  %12.0f nodes/s  %s\n", c.name, c.depth, nodes, seconds,
                seconds > 0 ? nodes / seconds : 0.0, ok ? "ok" : "WRONG COUNT");
  }
  return failures ? 1 : 0;
}
