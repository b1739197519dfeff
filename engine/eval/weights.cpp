#include "engine/eval/weights.h"

#include "engine/eval/king_safety.h"

Score Weights[WeightCount];

namespace {

// (mg, eg), indexed by WeightIndex; the last two are the engine's own king and the opponent's.
const Score WeightsInternal[WeightCount] = {
  pack_score(248, 271),  // mobility
  pack_score(233, 201),  // pawn structure
  pack_score(252, 259),  // passed pawns
  pack_score( 46,   0),  // space
  pack_score(247,   0),  // king danger, own king
  pack_score(259,   0)   // king danger, opponent's king
};

}  // namespace

Score weight_option(int mgPercent, int egPercent, Score internalWeight) {
  int mg = mgPercent * 256 / 100;
  int eg = egPercent * 256 / 100;
  return apply_weight(pack_score(mg, eg), internalWeight);
}

void read_weights(Color us, const WeightOptions& options) {
  Color them = opposite_color(us);

  Weights[WeightMobility] =
      weight_option(options.mobility[0], options.mobility[1], WeightsInternal[WeightMobility]);
  Weights[WeightPawnStructure] =
      weight_option(options.pawnStructure[0], options.pawnStructure[1], WeightsInternal[WeightPawnStructure]);
  Weights[WeightPassedPawns] =
      weight_option(options.passedPawns[0], options.passedPawns[1], WeightsInternal[WeightPassedPawns]);
  Weights[WeightSpace] = weight_option(options.space, options.space, WeightsInternal[WeightSpace]);
  Weights[WeightKingDangerWhite + us] = weight_option(options.cowardice, options.cowardice, WeightsInternal[4]);
  Weights[WeightKingDangerWhite + them] =
      weight_option(options.aggressiveness, options.aggressiveness, WeightsInternal[5]);

  // Analysis has no "own" side: both kings are treated alike.
  if (options.analyseMode) {
    Score both = (Weights[WeightKingDangerWhite] + Weights[WeightKingDangerBlack]) / 2;
    Weights[WeightKingDangerWhite] = Weights[WeightKingDangerBlack] = both;
  }

  init_king_danger_table();
}
