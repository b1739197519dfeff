#ifndef VARNOK_ENGINE_EVAL_WEIGHTS_H
#define VARNOK_ENGINE_EVAL_WEIGHTS_H

#include <string>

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

// All zero until the first read_weights.
extern Score Weights[WeightCount];

// Each half multiplied by the weight's half, in units of 1/256, truncating toward zero.
inline Score apply_weight(Score s, Score w) {
  return pack_score(int(score_mg(s)) * int(score_mg(w)) / 256, int(score_eg(s)) * int(score_eg(w)) / 256);
}

Score weight_option(const std::string& mgOption, const std::string& egOption, Score internalWeight);

// Called before every search with its side to move, whose own king gets "Cowardice"
// and the opponent's "Aggressiveness". Rebuilds the king-danger table too.
void read_weights(Color us);

#endif
