/*
 * Measures the search by running it to a fixed depth over a built-in list of positions, one after
 * another, and returns total nodes, elapsed time and speed. The positions share the transposition
 * table and the main thread's history, so both are emptied before every search. The node count is
 * read as soon as a search returns and added to the total.
 */
#include "engine/search/bench.h"

#include <memory>

#include "engine/core/position.h"
#include "engine/platform/platform.h"
#include "engine/search/search.h"
#include "engine/search/search_io.h"
#include "engine/search/search_limits.h"
#include "engine/search/search_report.h"
#include "engine/search/search_thread.h"
#include "engine/search/tt.h"

namespace {

// Openings, middlegames with tactics, and endgames, so that every part of the search is exercised.
const char* const BenchPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1",
    "8/7p/5k2/5p2/p1p2P2/Pr1pPK2/1P1R3P/8 b - - 0 1",
    "5rk1/1ppb3p/p1pb4/6q1/3P1p1r/2P1R2P/PP1BQ1P1/5RKN w - - 0 1",
    "r1bq2rk/pp3pbp/2p1p1pQ/7P/3P4/2PB1N2/PP3PPR/2KR4 w - - 0 1",
    "2br2k1/2q3rn/p2NppQ1/2p1P3/Pp5R/4P3/1P3PPP/3R2K1 w - - 0 1",
    "3R1rk1/8/5Qpp/2p5/2P1p1q1/P3P3/1P2PK2/8 b - - 0 1",
    "k4r2/1R4pb/1pQp1n1p/3P4/5p1P/3P2P1/r1q1R2K/8 w - - 0 1",
    "8/p7/1ppk1n2/5ppp/P1PP4/2P1K1P1/5N1P/8 b - - 0 1",
    "4r1k1/p1qr1p2/2pb1Bp1/1p5p/3P1n1R/1B3P2/PP3PK1/2Q4R w - - 0 1",
    "2rqrn1k/pb4pp/1p2pp2/n2P4/2P3N1/P2B2Q1/1B3PPP/2R1R1K1 w - - 0 1",
    "2b5/1r6/2kBp1p1/p2pP1P1/2pP4/1pP3K1/1R3P2/8 b - - 0 1",
    "r1b2rk1/p4ppp/1p1Qp3/4P2N/1P6/8/P3qPPP/3R1RK1 w - - 0 1",
    "8/k7/3p4/p2P1p2/P2P1P2/8/8/K7 w - - 0 1",
    "8/8/8/8/5k2/8/4P3/4K3 w - - 0 1",
};

}  // namespace

BenchResult run_bench(int depth, const SearchOptions& options, SearchCaller& caller) {
  SearchLimits limits;
  // Depth is the only limit set here; a time limit would make the node count depend on the
  // machine's speed.
  limits.depth = depth;
  uint64_t nodes = 0;
  // The clock spans the whole loop, so setting up positions and emptying tables also lowers the
  // reported speed.
  const int start = get_system_time();
  for (const char* fen : BenchPositions) {
    const std::unique_ptr<Position> pos(new Position(fen, 0));
    // Emptied tables: the count must not depend on what was searched before.
    TT.clear();
    // id_loop clears this history only after the quick scores, which would otherwise start from
    // the previous position's statistics.
    main_thread().H.clear();
    think(*pos, limits, options, caller);
    nodes += nodes_searched();
  }
  const int elapsed = time_between(start, get_system_time());
  return {nodes, elapsed, nodes_per_second(nodes, elapsed)};
}
