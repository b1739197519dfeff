#ifndef VARNOK_ENGINE_EVAL_MATERIAL_H
#define VARNOK_ENGINE_EVAL_MATERIAL_H

// The material table: everything the evaluation derives from the piece counts
// alone, computed once per material configuration.

#include <cstdint>

#include "engine/core/types.h"
#include "engine/eval/endgame.h"

class Position;

// Game phase: 0 = pure endgame ... 128 = full middlegame.
constexpr int PhaseEndgame = 0;
constexpr int PhaseMidgame = 128;

struct MaterialInfo {
  Key key;
  int16_t imbalance;                                // added to both halves, White's view
  uint8_t defaultScale[2];                          // by colour, when no scaling function applies
  const EndgameFunctionBase<Value>* endgameEval;    // replaces the whole evaluation when set
  const EndgameFunctionBase<ScaleFactor>* endgameScale[2];
  int spaceWeight;                                  // 0: space is not evaluated
  int phase;
};

class MaterialInfoTable {
public:
  explicit MaterialInfoTable(unsigned numOfEntries);
  ~MaterialInfoTable();
  MaterialInfoTable(const MaterialInfoTable&) = delete;
  MaterialInfoTable& operator=(const MaterialInfoTable&) = delete;

  MaterialInfo* get_material_info(const Position& pos);
  static int game_phase(const Position& pos);

private:
  unsigned size;
  MaterialInfo* entries;
  EndgameFunctions* functions;
};

#endif
