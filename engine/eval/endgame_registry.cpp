/*
 * Builds two tables of endgame knowledge, one of evaluations and one of scaling factors, keyed by
 * the material on the board. The constructor enters each piece code once per strong side, and the
 * destructor frees the objects, which the tables own.
 */
#include <cctype>

#include "engine/core/position.h"
#include "engine/eval/endgame.h"

EndgameFunctions::EndgameFunctions() {
  add<EvaluationFunction<KNNK>>("KNNK");
  add<EvaluationFunction<KPK>>("KPK");
  add<EvaluationFunction<KBNK>>("KBNK");
  add<EvaluationFunction<KRKP>>("KRKP");
  add<EvaluationFunction<KRKB>>("KRKB");
  add<EvaluationFunction<KRKN>>("KRKN");
  add<EvaluationFunction<KQKR>>("KQKR");
  add<EvaluationFunction<KBBKN>>("KBBKN");

  add<ScalingFunction<KNPK>>("KNPK");
  add<ScalingFunction<KRPKR>>("KRPKR");
  add<ScalingFunction<KBPKB>>("KBPKB");
  add<ScalingFunction<KBPPKB>>("KBPPKB");
  add<ScalingFunction<KBPKN>>("KBPKN");
  add<ScalingFunction<KRPPKRP>>("KRPPKRP");
}

EndgameFunctions::~EndgameFunctions() {
  for (auto& entry : get<EndgameFunctionBase<Value>>())
    delete entry.second;
  for (auto& entry : get<EndgameFunctionBase<ScaleFactor>>())
    delete entry.second;
}

template<class T>
void EndgameFunctions::add(const std::string& code) {
  auto& map = get<typename T::Base>();
  Key key = buildKey(code);
  // The first object entered for a key stays; replacing it would lose the only pointer to it.
  if (!map.count(key))
    map[key] = new T(White);
  key = buildKey(swapColors(code));
  if (!map.count(key))
    map[key] = new T(Black);
}

// The key of a position with the code's pieces lined up on the eighth rank:
// White's from the first king, Black's from the second.
Key EndgameFunctions::buildKey(const std::string& code) {
  std::string fen;
  bool black = false;
  for (size_t i = 0; i < code.length(); ++i) {
    black |= i > 0 && code[i] == 'K';
    fen += black ? char(std::tolower(code[i])) : code[i];
  }
  // KRPKR becomes KRPkr3/8/8/8/8/8/8/8 w -, with 3 filling up the rank, so a code may have at most
  // seven letters.
  fen += std::to_string(8 - code.length()) + "/8/8/8/8/8/8/8 w -";
  return Position(fen, 0).get_material_key();
}

std::string EndgameFunctions::swapColors(const std::string& code) {
  // Searching from index 1 skips the first king: KRPKR splits at 3 and gives KRKRP.
  size_t second = code.find('K', 1);
  return code.substr(second) + code.substr(0, second);
}
