#ifndef VARNOK_ENGINE_SEARCH_STRENGTH_H
#define VARNOK_ENGINE_SEARCH_STRENGTH_H

#include <algorithm>
#include <cstdint>

#include "engine/core/types.h"

class Position;
class RootMoveList;
struct SearchThread;

// Ratings a limited search can be asked for; a request outside is clamped.
constexpr int StrengthEloMin = 150;
constexpr int StrengthEloMax = 2950;
constexpr int StrengthEloDefault = 1325;

// How a player of some rating searches and errs. The search is limited by depth and nodes
// only, never by time, so a level plays alike on a slow handheld and a fast desktop.
struct StrengthProfile {
  int elo;
  // Iterations searched; 1 is the quick scores alone (every root move's exchanges resolved).
  int depth;
  // Iterations searched when the quick scores say the side is already well behind: a weak
  // player thinks harder when losing instead of throwing more away. Rare enough that the weak
  // rows still search fewer nodes a move than "easy" on average.
  int depthWhenBehind;
  // Whether the engine's own book may answer; the weak levels think from the first move.
  bool book;
  // Chances (percent) of each move's glance: only the position right after the move is
  // looked at (the reply is not seen), or the exchanges on the board, instead of the search.
  int movePeekShare;
  int exchangePeekShare;
  // Chances (percent) of a move being considered at all: natural moves (captures that do not
  // lose material, checks, promotions, castling, developing, moving a piece that is attacked)
  // and the others.
  int noticeNatural;
  int noticeOther;
  // Spread of the misjudgement of a move's value, in centipawns.
  int noiseCentipawns;
  // Share (percent) of its glances, overlooks and misjudgement a row keeps when its search says
  // it is well behind: the stronger rows steady themselves fully; a beginner stays a beginner.
  int errorsKeptWhenBehind;
  // Chance (percent) that, well behind by its search, the row passes over the moves its search
  // scores a blunder's worth below the best. Below 100 the weakest row still throws material
  // away when losing, about as often as when level, as a beginner does.
  int blunderCheckWhenBehind;

  // Whether the choice may differ from the search's best move.
  bool errs() const {
    return movePeekShare || exchangePeekShare || noticeNatural < 100 || noticeOther < 100 || noiseCentipawns;
  }
};

// The profile of a rating: the table's rows, and between rows their blend.
StrengthProfile strength_profile(int elo);
// The table's rows, weakest first: the ladder's rungs that were measured.
int strength_rung_count();
const StrengthProfile& strength_rung(int i);

// Every later choice draws from this seed: fixed in tests, from the clock otherwise.
void seed_strength(uint64_t seed);

// One limited search's choice among the root moves. The search keeps its own scores;
// the model picks the move a player of the rating would play from what they would see.
class StrengthModel {
public:
  explicit StrengthModel(int elo);

  const StrengthProfile& profile() const { return level; }
  // The deepest iteration this level may search, and the one it searches after its quick scores.
  int max_depth() const { return std::max(level.depth, level.depthWhenBehind); }
  int depth_after_quick_scores(Value quickBest) const;

  // Iteration 1's quick scores of every root move (exchanges resolved), before deepening.
  void take_quick_scores(const RootMoveList& rml);
  // The move to play after the search: rml's best holds the searched value; the others are
  // known only to be no better.
  Move choose(SearchThread& th, Position& pos, const RootMoveList& rml);

private:
  static constexpr int Capacity = MaxMovesPerPosition;
  StrengthProfile level;
  Move quickMoves[Capacity];
  Value quickScores[Capacity];
  int quickCount = 0;

  Value quick_score(Move m) const;
};

#endif
