// Evaluation speed: evaluations per second over positions from fixed pseudo-random games,
// once with freshly created (cold) material and pawn tables and then repeatedly with the
// tables filled (warm). Table hits are counted on a shadow of the tables' slot layout.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/movegen.h"
#include "engine/core/position.h"
#include "engine/eval/evaluate.h"
#include "engine/protocol/application.h"

namespace {

const int Games = 24;
const int PliesPerGame = 80;
const int WarmPasses = 40;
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
  double seconds;
  long evaluations, pawnHits, materialHits;
  long checksum;
};

PassResult run(const std::vector<Position>& positions, int passes, SlotShadow& pawns, SlotShadow& material) {
  PassResult r = {0, 0, 0, 0, 0};
  auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < passes; pass++)
    for (const Position& pos : positions) {
      EvalInfo ei;
      r.checksum += evaluate(pos, ei);
      r.evaluations++;
    }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  for (int pass = 0; pass < passes; pass++)
    for (const Position& pos : positions) {
      r.pawnHits += pawns.probe(pos.get_pawn_key());
      r.materialHits += material.probe(pos.get_material_key());
    }
  return r;
}

void report(const char* name, const PassResult& r) {
  std::printf("%-5s %8ld evaluations  %6.3f s  %10.0f evals/s  pawn hits %5.1f%%  material hits %5.1f%%  (checksum %ld)\n",
              name, r.evaluations, r.seconds, r.evaluations / r.seconds, 100.0 * r.pawnHits / r.evaluations,
              100.0 * r.materialHits / r.evaluations, r.checksum);
}

}  // namespace

int main() {
  Application::initialize();
  read_weights(White);
  const std::vector<Position> positions = sample_positions();
  std::printf("%zu positions from %d games\n", positions.size(), Games);

  init_eval(0);
  init_eval(1);
  SlotShadow pawns(PawnSlots), material(MaterialSlots);
  report("cold", run(positions, 1, pawns, material));
  report("warm", run(positions, WarmPasses, pawns, material));
  return 0;
}
