#ifndef VARNOK_ENGINE_EVAL_ENDGAME_H
#define VARNOK_ENGINE_EVAL_ENDGAME_H

// Endgame knowledge: function objects that evaluate or scale one material
// configuration, and the registry that finds them by material key.

#include <map>
#include <string>
#include <utility>

#include "engine/core/types.h"

class Position;

// Factor applied to the endgame half of the score, for the side it belongs to.
enum ScaleFactor : int {
  ScaleFactorZero = 0,
  ScaleFactorNormal = 64,
  ScaleFactorMax = 128,
  ScaleFactorNone = 255  // the function declines; the material entry's default applies
};

// Named after the material each function handles, strong side first.
enum EndgameType : int {
  // Evaluation functions.
  KXK, KBNK, KPK, KRKP, KRKB, KRKN, KQKR, KBBKN, KNNK, KmmKm,
  // Scaling functions.
  KBPsK, KQKRPs, KRPKR, KRPPKRP, KPsK, KBPKB, KBPPKB, KBPKN, KNPK, KPKP
};

template<typename T>
class EndgameFunctionBase {
public:
  explicit EndgameFunctionBase(Color c) : strongSide(c), weakSide(opposite_color(c)) {}
  virtual ~EndgameFunctionBase() = default;
  virtual T apply(const Position& pos) const = 0;
  Color strong_side() const { return strongSide; }

protected:
  Color strongSide, weakSide;
};

template<EndgameType E>
class EvaluationFunction : public EndgameFunctionBase<Value> {
public:
  typedef EndgameFunctionBase<Value> Base;
  explicit EvaluationFunction(Color c) : EndgameFunctionBase<Value>(c) {}
  Value apply(const Position& pos) const override;
};

template<EndgameType E>
class ScalingFunction : public EndgameFunctionBase<ScaleFactor> {
public:
  typedef EndgameFunctionBase<ScaleFactor> Base;
  explicit ScalingFunction(Color c) : EndgameFunctionBase<ScaleFactor>(c) {}
  ScaleFactor apply(const Position& pos) const override;
};

template<> Value EvaluationFunction<KXK>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KBNK>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KPK>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KRKP>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KRKB>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KRKN>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KQKR>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KBBKN>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KNNK>::apply(const Position& pos) const;
template<> Value EvaluationFunction<KmmKm>::apply(const Position& pos) const;

template<> ScaleFactor ScalingFunction<KBPsK>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KQKRPs>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KRPKR>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KRPPKRP>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KPsK>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KBPKB>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KBPPKB>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KBPKN>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KNPK>::apply(const Position& pos) const;
template<> ScaleFactor ScalingFunction<KPKP>::apply(const Position& pos) const;

// Generic functions, chosen by the material table from piece counts rather than
// by key; index = strong side.
extern const EvaluationFunction<KXK> EvaluateKXK[2];
extern const EvaluationFunction<KmmKm> EvaluateKmmKm[2];
extern const ScalingFunction<KBPsK> ScaleKBPsK[2];
extern const ScalingFunction<KQKRPs> ScaleKQKRPs[2];
extern const ScalingFunction<KPsK> ScaleKPsK[2];
extern const ScalingFunction<KPKP> ScaleKPKP[2];

// Maps material keys to the registered functions, for both colourings of each
// code. Owns every function object it holds.
class EndgameFunctions {
public:
  EndgameFunctions();
  ~EndgameFunctions();
  EndgameFunctions(const EndgameFunctions&) = delete;
  EndgameFunctions& operator=(const EndgameFunctions&) = delete;

  template<class Base>
  const std::map<Key, Base*>& get() const { return std::get<std::map<Key, Base*>>(maps); }

  static Key buildKey(const std::string& code);
  static std::string swapColors(const std::string& code);

private:
  template<class Base>
  std::map<Key, Base*>& get() { return std::get<std::map<Key, Base*>>(maps); }

  template<class T>
  void add(const std::string& code);

  std::pair<std::map<Key, EndgameFunctionBase<Value>*>,
            std::map<Key, EndgameFunctionBase<ScaleFactor>*>> maps;
};

#endif
