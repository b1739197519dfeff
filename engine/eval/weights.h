#ifndef VARNOK_ENGINE_EVAL_WEIGHTS_H
#define VARNOK_ENGINE_EVAL_WEIGHTS_H

#include "engine/core/types.h"

// Scaling of the main evaluation terms, combined from fixed weights and the options.
enum WeightIndex {
  WeightMobility,
  WeightPawnStructure,
  WeightPassedPawns,
  WeightSpace,
  WeightKingDangerWhite,  // + colour of the threatened king
  WeightKingDangerBlack,
  WeightCount
};

// Attack units the king-danger penalty is tabled for.
constexpr int KingDangerUnits = 100;

// The evaluation's weights for one search: each term's scaling, and the king-danger penalty
// they give by [colour of the threatened king][attack units] (only its midgame half is used).
struct EvalWeights {
  Score terms[WeightCount];
  Score kingDanger[2][KingDangerUnits];
};

// Each half multiplied by the weight's half, in units of 1/256, truncating toward zero.
inline Score apply_weight(Score s, Score w) {
  return pack_score(int(score_mg(s)) * int(score_mg(w)) / 256, int(score_eg(s)) * int(score_eg(w)) / 256);
}

// The user's share of each weight in percent (middle game, endgame), as the search reads
// them from the options when it starts; the defaults are the options' defaults.
struct WeightOptions {
  int mobility[2] = {100, 100};
  int pawnStructure[2] = {100, 100};
  int passedPawns[2] = {100, 100};
  int space = 100;
  int cowardice = 100;
  int aggressiveness = 100;
  bool analyseMode = false;
};

Score weight_option(int mgPercent, int egPercent, Score internalWeight);

// The weights of a search with us to move, whose own king gets the cowardice and the
// opponent's the aggressiveness.
EvalWeights make_weights(Color us, const WeightOptions& options = WeightOptions());

#endif
