#include "engine/eval/weights.h"

#include "engine/eval/king_safety.h"
#include "engine/protocol/ucioption.h"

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

Score weight_option(const std::string& mgOption, const std::string& egOption, Score internalWeight) {
  int mg = get_option_value_int(mgOption) * 256 / 100;
  int eg = get_option_value_int(egOption) * 256 / 100;
  return apply_weight(pack_score(mg, eg), internalWeight);
}

void read_weights(Color us) {
  Color them = opposite_color(us);

  Weights[WeightMobility] =
      weight_option("Mobility (Middle Game)", "Mobility (Endgame)", WeightsInternal[WeightMobility]);
  Weights[WeightPawnStructure] = weight_option("Pawn Structure (Middle Game)", "Pawn Structure (Endgame)",
                                               WeightsInternal[WeightPawnStructure]);
  Weights[WeightPassedPawns] = weight_option("Passed Pawns (Middle Game)", "Passed Pawns (Endgame)",
                                             WeightsInternal[WeightPassedPawns]);
  Weights[WeightSpace] = weight_option("Space", "Space", WeightsInternal[WeightSpace]);
  Weights[WeightKingDangerWhite + us] = weight_option("Cowardice", "Cowardice", WeightsInternal[4]);
  Weights[WeightKingDangerWhite + them] = weight_option("Aggressiveness", "Aggressiveness", WeightsInternal[5]);

  // Analysis has no "own" side: both kings are treated alike.
  if (get_option_value_bool("UCI_AnalyseMode")) {
    Score both = (Weights[WeightKingDangerWhite] + Weights[WeightKingDangerBlack]) / 2;
    Weights[WeightKingDangerWhite] = Weights[WeightKingDangerBlack] = both;
  }

  init_king_danger_table();
}
