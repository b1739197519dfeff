#include "engine/eval/weights.h"

#include "engine/eval/king_safety.h"

namespace {

// The engine's own weight of each term (mg, eg), which the options scale.
constexpr Score MobilityWeight = pack_score(248, 271);
constexpr Score PawnStructureWeight = pack_score(233, 201);
constexpr Score PassedPawnsWeight = pack_score(252, 259);
constexpr Score SpaceWeight = pack_score(46, 0);
// King danger by whose king it threatens: the side to move's own (scaled by cowardice) or the
// opponent's (scaled by aggressiveness).
constexpr Score OwnKingDangerWeight = pack_score(247, 0);
constexpr Score OpponentKingDangerWeight = pack_score(259, 0);

}  // namespace

Score weight_option(int mgPercent, int egPercent, Score internalWeight) {
  int mg = mgPercent * 256 / 100;
  int eg = egPercent * 256 / 100;
  return apply_weight(pack_score(mg, eg), internalWeight);
}

EvalWeights make_weights(Color us, const WeightOptions& options) {
  Color them = opposite_color(us);
  EvalWeights w{};
  Score* const terms = w.terms;

  terms[WeightMobility] = weight_option(options.mobility[0], options.mobility[1], MobilityWeight);
  terms[WeightPawnStructure] = weight_option(options.pawnStructure[0], options.pawnStructure[1], PawnStructureWeight);
  terms[WeightPassedPawns] = weight_option(options.passedPawns[0], options.passedPawns[1], PassedPawnsWeight);
  terms[WeightSpace] = weight_option(options.space, options.space, SpaceWeight);
  terms[WeightKingDangerWhite + us] = weight_option(options.cowardice, options.cowardice, OwnKingDangerWeight);
  terms[WeightKingDangerWhite + them] =
      weight_option(options.aggressiveness, options.aggressiveness, OpponentKingDangerWeight);

  // Analysis has no "own" side: both kings are treated alike.
  if (options.analyseMode) {
    Score both = (terms[WeightKingDangerWhite] + terms[WeightKingDangerBlack]) / 2;
    terms[WeightKingDangerWhite] = terms[WeightKingDangerBlack] = both;
  }

  build_king_danger(w);
  return w;
}
