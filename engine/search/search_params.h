#ifndef VARNOK_ENGINE_SEARCH_SEARCH_PARAMS_H
#define VARNOK_ENGINE_SEARCH_SEARCH_PARAMS_H

#include <cstdint>

#include "engine/core/types.h"

class History;
class Position;
class TTEntry;
struct ExtensionAmounts;
struct SearchStack;

// PV nodes are searched with an open window, non-PV nodes with a null window.
enum NodeType : int { NonPV = 0, PV = 1 };

// Razoring and static null-move pruning only below this depth.
constexpr Depth RazorDepth = Depth(4 * DepthPerPly);
// The null-move threat test only below this depth.
constexpr Depth ThreatDepth = Depth(5 * DepthPerPly);
// Internal iterative deepening from this depth up, by node type.
constexpr Depth IIDDepth[2] = {Depth(8 * DepthPerPly), Depth(5 * DepthPerPly)};
// Singular extension from this depth up, by node type.
constexpr Depth SingularExtensionDepth[2] = {Depth(8 * DepthPerPly), Depth(6 * DepthPerPly)};

// Late-move reductions by node type, depth in plies and move number.
extern int8_t ReductionMatrix[2][64][64];
// Futility margins by depth and move number.
extern int FutilityMarginsMatrix[16][64];
// Number of moves after which quiet moves are pruned, by depth.
extern int FutilityMoveCountArray[32];

// Builds the three tables above; called once at start-up.
void init_search_tables();

// d is the remaining depth, mn the number of moves tried so far, the current one included.
inline Depth reduction(NodeType type, Depth d, int mn) {
  return Depth(ReductionMatrix[type][d < 126 ? d / 2 : 63][mn < 64 ? mn : 63]);
}

// Larger than any value: from this depth up nothing is futile.
constexpr Depth FutilityMarginDepthLimit = Depth(7 * DepthPerPly);
constexpr Value FutilityMarginUnbounded = Value(2 * ValueInfinite);

inline Value futility_margin(Depth d, int mn) {
  return d < FutilityMarginDepthLimit ? Value(FutilityMarginsMatrix[d > 0 ? d : 0][mn < 64 ? mn : 63])
                                      : FutilityMarginUnbounded;
}

// Deeper than the table: move-count pruning never applies.
constexpr int FutilityMoveCountUnbounded = 512;

inline int futility_move_count(Depth d) { return d < 32 ? FutilityMoveCountArray[d] : FutilityMoveCountUnbounded; }

// Extension of move m (at most one ply) by the search's amounts, and whether the move is
// dangerous enough to be exempt from pruning and reductions.
template <NodeType Type>
Depth extension(const ExtensionAmounts& amounts, const Position& pos, Move m, bool captureOrPromotion, bool moveIsCheck, bool singleEvasion,
                bool mateThreat, bool* dangerous);

// A static value sharpened by a table entry's bound, when the bound lies on the right side.
Value refine_eval(const TTEntry* tte, Value defaultEval, int ply);

// Whether a table entry's value decides a null-window node at depth d.
bool can_use_tt_value(const TTEntry* tte, Depth d, Value beta, int ply);

// Records the evaluation change that quiet move m (just made in pos) brought for the side that played it.
void update_gains(History& h, const Position& pos, Move m, Value before, Value after);

// Rewards the cut-off move and penalises the quiet moves searched before it;
// the cut-off move is the last entry of movesSearched.
void update_history(History& h, const Position& pos, Move m, Depth d, const Move movesSearched[], int moveCount);

// Keeps the two most recent distinct cut-off moves of the node's ply.
void record_killer(SearchStack* ss, Move m);

// Whether the opponent's threat m2, found by a null move, follows from its previous move m1.
bool null_threat_connected(const Position& pos, Move m1, Move m2);

// Whether quiet move m answers the opponent's threat found by a null move.
bool move_meets_threat(const Position& pos, Move m, Move threat);

#endif
