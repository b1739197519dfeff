#include "engine/eval/material.h"

#include <new>

#include "engine/core/position.h"
#include "engine/platform/platform.h"

namespace {

// Non-pawn material bounds of the phase: at or above it is full middlegame, at
// or below it pure endgame.
constexpr int MidgameLimit = 15581;
constexpr int EndgameLimit = 3998;

// Total non-pawn material from which space is worth evaluating: two queens,
// four rooks and two knights.
constexpr int SpaceMaterialLimit = 11756;

// Imbalance polynomial over the count vector: bishop pair, pawns, knights,
// bishops, rooks, queens. Only entries with column k <= row j are read.
constexpr int LinearCoefficients[6] = {1617, -162, -1172, -190, 105, 26};

constexpr int QuadraticCoefficientsSameColor[6][6] = {
  //  pair  pawn knight bishop rook queen
  {    7                                   },  // bishop pair
  {   39,    2                             },  // pawn
  {   35,  271,   -4                       },  // knight
  {    7,   25,    4,    7                 },  // bishop
  {  -27,   -2,   46,  100,   56           },  // rook
  {   58,   29,   83,  148,   -3,  -25     }   // queen
};

constexpr int QuadraticCoefficientsOppositeColor[6][6] = {
  //  pair  pawn knight bishop rook queen
  {   41                                   },  // bishop pair
  {   37,   41                             },  // pawn
  {   10,   62,   41                       },  // knight
  {   57,   64,   39,   41                 },  // bishop
  {   50,   40,   23,  -22,   41           },  // rook
  {  106,  101,    3,  151,  171,   41     }   // queen
};

// Redundancy of major pieces: each rook beyond the first, and each queen next to a rook.
constexpr int RookRedundancy = 554;
constexpr int QueenRookRedundancy = 320;

int imbalance_terms(const int us[6], const int them[6]) {
  int sum = 0;
  for (int j = 0; j < 6; ++j) {
    if (!us[j])
      continue;
    int v = LinearCoefficients[j];
    for (int k = 0; k <= j; ++k)
      v += QuadraticCoefficientsSameColor[j][k] * us[k] + QuadraticCoefficientsOppositeColor[j][k] * them[k];
    sum += us[j] * v;
  }
  return sum;
}

void count_vector(const Position& pos, Color c, int n[6]) {
  n[0] = pos.piece_count(c, Bishop) > 1;
  n[1] = pos.piece_count(c, Pawn);
  n[2] = pos.piece_count(c, Knight);
  n[3] = pos.piece_count(c, Bishop);
  n[4] = pos.piece_count(c, Rook);
  n[5] = pos.piece_count(c, Queen);
}

// Scale of a pawnless side that is at most a bishop ahead: it cannot win with
// equal material or less than a rook, and hardly with a minor piece more.
int pawnless_scale(const Position& pos, Color c) {
  Value ours = pos.non_pawn_material(c), theirs = pos.non_pawn_material(opposite_color(c));
  if (ours == theirs || ours < RookValueMidgame)
    return ScaleFactorZero;
  switch (pos.piece_count(c, Bishop)) {
    case 0: return 6;
    case 1: return 12;
    case 2: return 32;
    default: return ScaleFactorNormal;
  }
}

bool is_lone_king(const Position& pos, Color c) {
  return pos.non_pawn_material(c) == ValueDraw && pos.piece_count(c, Pawn) == 0;
}

}  // namespace

MaterialInfoTable::MaterialInfoTable(unsigned numOfEntries) : size(numOfEntries) {
  entries = new (std::nothrow) MaterialInfo[size];
  functions = new (std::nothrow) EndgameFunctions;
  if (!entries || !functions)
    exit_with_failure();
  // The material key of bare kings is 0, the key of an empty entry: so an empty
  // entry holds exactly what a lookup of bare kings would compute.
  for (unsigned i = 0; i < size; ++i)
    entries[i] = MaterialInfo{0, 0, {ScaleFactorNormal, ScaleFactorNormal}, &EvaluateKmmKm[White], {nullptr, nullptr}, 0, PhaseEndgame};
}

MaterialInfoTable::~MaterialInfoTable() {
  delete functions;
  delete[] entries;
}

int MaterialInfoTable::game_phase(const Position& pos) {
  int npm = pos.non_pawn_material(White) + pos.non_pawn_material(Black);
  if (npm >= MidgameLimit)
    return PhaseMidgame;
  if (npm <= EndgameLimit)
    return PhaseEndgame;
  return (npm - EndgameLimit) * PhaseMidgame / (MidgameLimit - EndgameLimit);
}

MaterialInfo* MaterialInfoTable::get_material_info(const Position& pos) {
  Key key = pos.get_material_key();
  MaterialInfo* mi = entries + (uint32_t(key) & (size - 1));
  if (mi->key == key)
    return mi;

  *mi = MaterialInfo{key, 0, {ScaleFactorNormal, ScaleFactorNormal}, nullptr, {nullptr, nullptr}, 0, game_phase(pos)};

  const EndgameFunctions& registry = *functions;
  const auto& evaluations = registry.get<EndgameFunctionBase<Value>>();
  auto eval = evaluations.find(key);
  if (eval != evaluations.end()) {
    mi->endgameEval = eval->second;
    return mi;
  }

  for (Color c : {White, Black})
    if (is_lone_king(pos, opposite_color(c)) && pos.non_pawn_material(c) >= RookValueMidgame) {
      mi->endgameEval = &EvaluateKXK[c];
      return mi;
    }

  if (!pos.pieces(Pawn) && !pos.pieces(Rook) && !pos.pieces(Queen)
      && pos.piece_count(White, Knight) + pos.piece_count(White, Bishop) <= 2
      && pos.piece_count(Black, Knight) + pos.piece_count(Black, Bishop) <= 2) {
    mi->endgameEval = &EvaluateKmmKm[White];
    return mi;
  }

  const auto& scalings = registry.get<EndgameFunctionBase<ScaleFactor>>();
  auto scale = scalings.find(key);
  if (scale != scalings.end()) {
    mi->endgameScale[scale->second->strong_side()] = scale->second;
    return mi;
  }

  for (Color c : {White, Black})
    if (pos.non_pawn_material(c) == BishopValueMidgame && pos.piece_count(c, Bishop) == 1
        && pos.piece_count(c, Pawn) >= 1)
      mi->endgameScale[c] = &ScaleKBPsK[c];

  for (Color c : {White, Black}) {
    Color them = opposite_color(c);
    if (pos.piece_count(c, Pawn) == 0 && pos.non_pawn_material(c) == QueenValueMidgame
        && pos.piece_count(c, Queen) == 1 && pos.piece_count(them, Rook) == 1 && pos.piece_count(them, Pawn) >= 1) {
      mi->endgameScale[c] = &ScaleKQKRPs[c];
      break;
    }
  }

  int npm = pos.non_pawn_material(White) + pos.non_pawn_material(Black);
  if (npm == 0) {
    if (pos.piece_count(Black, Pawn) == 0)
      mi->endgameScale[White] = &ScaleKPsK[White];
    else if (pos.piece_count(White, Pawn) == 0)
      mi->endgameScale[Black] = &ScaleKPsK[Black];
    else if (pos.piece_count(White, Pawn) == 1 && pos.piece_count(Black, Pawn) == 1) {
      mi->endgameScale[White] = &ScaleKPKP[White];
      mi->endgameScale[Black] = &ScaleKPKP[Black];
    }
  } else if (npm >= SpaceMaterialLimit) {
    int minors = count_1s(pos.pieces(Knight) | pos.pieces(Bishop));
    mi->spaceWeight = minors * minors;
  }

  int counts[2][6];
  count_vector(pos, White, counts[White]);
  count_vector(pos, Black, counts[Black]);

  int imbalance = 0;
  for (Color c : {White, Black}) {
    Color them = opposite_color(c);
    int sign = c == White ? 1 : -1;
    if (pos.piece_count(c, Pawn) == 0 && pos.non_pawn_material(c) - pos.non_pawn_material(them) <= BishopValueMidgame)
      mi->defaultScale[c] = uint8_t(pawnless_scale(pos, c));
    if (pos.piece_count(c, Rook) >= 1)
      imbalance -= sign * ((pos.piece_count(c, Rook) - 1) * RookRedundancy + pos.piece_count(c, Queen) * QueenRookRedundancy);
    imbalance += sign * imbalance_terms(counts[c], counts[them]);
  }
  mi->imbalance = int16_t(imbalance / 16);
  return mi;
}
