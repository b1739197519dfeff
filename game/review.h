#ifndef VARNOK_GAME_REVIEW_H
#define VARNOK_GAME_REVIEW_H

#include <string>
#include <vector>

#include "game/move.h"
#include "game/move_judgement.h"

// A game gone back over: its moves, the ply on show, and the engine's judgement of each
// position as the analysis comes in. Position k is the one after k plies.
struct eReview
{
  bool playerBlack = false;
  // A game from the record rather than the one in progress.
  bool pastGame = false;
  std::vector<eMove> moves;
  std::vector<std::string> san;
  size_t ply = 0;
  // Per position, once analysed: the score for the side to move, and its best move
  // (no move when the position has none).
  std::vector<int> scores;
  std::vector<eMove> best;
  // Positions analysed in full, from the first; the next one's search so far.
  size_t analysed = 0;
  long long nodesSpent = 0;

  bool Complete() const { return analysed == moves.size() + 1; }
  // Whether the move that led to position k (k >= 1) can be judged yet.
  bool Judged(size_t k) const { return k >= 1 && k < analysed; }
  // What the move to position k lost, and its verdict; only once judged.
  double Lost(size_t k) const { return ScoreLost(scores[k - 1], -scores[k]); }
  eJudgement Judgement(size_t k) const { return Judge(Lost(k), best[k - 1] == moves[k - 1]); }
};

#endif
