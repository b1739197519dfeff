// Evaluation speed: evaluations per second over positions from fixed pseudo-random games,
// in passes that each start with freshly created (cold) material and pawn tables, then in
// passes over tables already filled (warm). Hits are counted on a shadow of the tables' slots.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/eval/eval_tables.h"
#include "engine/eval/evaluate.h"
#include "engine/protocol/application.h"

namespace {

const int Games = 24;
const int PliesPerGame = 80;
const int ColdPasses = 20;
const int WarmPasses = 100;
const unsigned PawnSlots = 16384, MaterialSlots = 1024;

// Direct-mapped like the real tables: a slot holds the last key that mapped to it.
class SlotShadow {
public:
  explicit SlotShadow(unsigned slots) : keys(slots, 0) {}
  bool probe(Key key) {
    Key& slot = keys[uint32_t(key) & (keys.size() - 1)];
    bool hit = slot == key;
    slot = key;
    return hit;
  }

private:
  std::vector<Key> keys;
};

std::vector<Position> sample_positions() {
  std::vector<Position> positions;
  positions.reserve(Games * PliesPerGame);
  uint32_t rng = 12345;
  for (int game = 0; game < Games; game++) {
    Position pos("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0);
    std::vector<StateInfo> states(PliesPerGame);
    for (int ply = 0; ply < PliesPerGame; ply++) {
      MoveStack moves[MaxMovesPerPosition];
      MoveStack* end = generate_moves(pos, moves, false);
      if (end == moves)
        break;
      rng = rng * 1664525u + 1013904223u;
      pos.do_move(moves[(rng >> 8) % unsigned(end - moves)].move, states[ply]);
      positions.emplace_back(pos, 0);
    }
  }
  return positions;
}

struct PassResult {
  double seconds = 0;
  long evaluations = 0, pawnHits = 0, materialHits = 0;
  long checksum = 0;
};

// One timed pass over the positions, hits counted afterwards on the shadows.
void run_pass(const std::vector<Position>& positions, EvalTables& tables, SlotShadow& pawns, SlotShadow& material,
              PassResult& r) {
  static const EvalWeights Weights = make_weights(White);
  auto start = std::chrono::steady_clock::now();
  for (const Position& pos : positions) {
    EvalInfo ei;
    r.checksum += evaluate(pos, ei, tables, Weights);
  }
  r.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  for (const Position& pos : positions) {
    r.evaluations++;
    r.pawnHits += pawns.probe(pos.get_pawn_key());
    r.materialHits += material.probe(pos.get_material_key());
  }
}

void report(const char* name, const PassResult& r) {
  std::printf("%-5s %8ld evaluations  %6.3f s  %10.0f evals/s  pawn hits %5.1f%%  material hits %5.1f%%  (checksum %ld)\n",
              name, r.evaluations, r.seconds, r.evaluations / r.seconds, 100.0 * r.pawnHits / r.evaluations,
              100.0 * r.materialHits / r.evaluations, r.checksum);
}

}  // namespace

int main() {
  Application::initialize();
  const std::vector<Position> positions = sample_positions();
  std::printf("%zu positions from %d games\n", positions.size(), Games);

  // Cold: every pass starts with freshly created, empty tables.
  PassResult cold;
  for (int pass = 0; pass < ColdPasses; pass++) {
    EvalTables tables;
    SlotShadow pawns(PawnSlots), material(MaterialSlots);
    run_pass(positions, tables, pawns, material, cold);
  }
  report("cold", cold);

  // Warm: the tables keep what the previous passes stored.
  PassResult warm;
  EvalTables tables;
  SlotShadow pawns(PawnSlots), material(MaterialSlots);
  for (int pass = 0; pass < WarmPasses; pass++)
    run_pass(positions, tables, pawns, material, warm);
  report("warm", warm);
  return 0;
}
